import { beforeAll, describe, expect, test } from "vitest";
import { focusRingCuts } from "../probes";
import { sidebarWidth, useApp, waitForPath, waitForScreenLoaded, waitForSidebar } from "../webdriver/app";
import { focusedName } from "./focus";
import { x11Of, type X11 } from "./x11";

const app = useApp();
let keys: X11;

beforeAll(async () => {
  keys = await x11Of(app);
});

/** Presses `key` and tells where the focus went. */
async function press(key: string): Promise<string> {
  await keys.press(key);
  return focusedName(app.browser);
}

const focusInColumn = () => app.browser.execute(() => document.activeElement?.closest("aside") != null);

async function waitForWholeRing() {
  let cuts: string[] = [];
  await app.browser
    .waitUntil(async () => (cuts = await app.browser.execute(focusRingCuts)).length === 0, { timeout: 5_000, interval: 50 })
    .catch(() => {
      throw new Error(`the focus ring of ${JSON.stringify(cuts)}`);
    });
}

/** The column is still open after longer than its 0.3 s move. */
async function staysOpen() {
  await new Promise((done) => setTimeout(done, 700));
  expect(await sidebarWidth(app.browser)).toBe(300);
}

describe("the sidebar from the display's keyboard", () => {
  test("focus opens the column with every ring whole; it closes once focus and pointer have both left", async () => {
    const { browser } = app;
    // The pointer rests over the screen, away from the column.
    await keys.pointTo(900, 400);
    await waitForSidebar(browser, 70);

    let name = await press("Tab");
    expect(await focusInColumn(), `the first Tab reached ${name}`).toBe(true);
    await waitForSidebar(browser, 300);
    await waitForWholeRing();

    const links = ["Dashboard", "Pallets", "Build", "Items", "Sales", "Reports", "Settings"];
    for (const link of links) {
      name = await press("Tab");
      expect(name).toBe(link);
      await waitForWholeRing();
      if (link === "Sales") {
        await keys.press("Return");
        await waitForPath(browser, "/sales");
        // Until its samples come, the screen holds nothing that Tab could leave the column for.
        await waitForScreenLoaded(browser);
        expect(await focusedName(browser)).toBe("Sales");
      }
    }
    expect(await sidebarWidth(browser)).toBe(300);

    // Focus leaves while the pointer is away: the column closes.
    name = await press("Tab");
    expect(await focusInColumn(), `Tab after the last link reached ${name}`).toBe(false);
    await waitForSidebar(browser, 70);

    // Back in; then focus leaves while the pointer is over the column: it stays open until the
    // pointer leaves too.
    name = await press("shift+Tab");
    expect(name).toBe("Settings");
    await waitForSidebar(browser, 300);
    await keys.pointTo(35, 400);
    await press("Tab");
    expect(await focusInColumn()).toBe(false);
    await staysOpen();
    await keys.pointTo(900, 400);
    await waitForSidebar(browser, 70);
  });
});
