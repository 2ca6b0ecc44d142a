import { describe, expect, test } from "vitest";
import { focusRingCuts, viewSize } from "../probes";
import { useKeyboardApp } from "../window";

const { app, keys } = useKeyboardApp();

const sizes = [
  { width: 900, height: 600 },
  { width: 1280, height: 800 },
];

describe("Tab past the last control of Settings from the display's keyboard", () => {
  test.each(sizes)("at $width × $height the stop after Currency is a control whose ring shows whole", async ({ width, height }) => {
    try {
      await app.browser.setWindowRect(null, null, width, height);
      await app.waitFor(viewSize, (view) => view.width === width, `the view at ${width} px`, { timeout: 10_000 });
      // The display's own pointer opens the column: WebDriver's would contend with it.
      await app.goTo("Settings", keys);
      await keys.pointTo(width - 40, height / 2);
      await app.waitForColumn(70);
      // The last control of the screen: the API and About sections below it hold none.
      await (await app.byName("main select", "Currency")).click();
      await keys.press("Escape");
      expect(await app.focusedName()).toBe("Currency");

      await keys.press("Tab");
      const name = await app.focusedName();
      expect(name, "the stop after Currency").not.toBe("");
      await app.waitFor(focusRingCuts, (cuts) => cuts.length === 0, `the ring of ${name} whole`, { timeout: 5_000 });

      await keys.press("shift+Tab");
      expect(await app.focusedName()).toBe("Currency");
    } finally {
      await app.browser.setWindowRect(null, null, 1280, 800);
    }
  });
});
