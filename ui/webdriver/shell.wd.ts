import { describe, expect, test } from "vitest";
import { closeNarrowFrame, menuPanelLeft, openNarrowFrame, type ScreenLabel, screens, shownScreen, viewSize } from "../probes";
import { poll, startAddress, steady, useApp } from "../window";

const app = useApp();

// Each screen in turn, back to the Dashboard the window opens on.
const order: ScreenLabel[] = ["Pallets", "Build", "Items", "Sales", "Reports", "Settings", "Dashboard"];

// The address changes before the shell has drawn the new screen.
const shows = (path: string) =>
  app.waitFor(shownScreen, (shown) => shown.path === path && shown.activeLink === path, `${path} shown with its link the active one`);

describe("the shell in the real window", () => {
  test("opens the start address with the column collapsed", async () => {
    expect(await app.browser.getUrl()).toBe(startAddress);
    expect(await app.columnWidth()).toBe(70);
    expect((await app.browser.execute(shownScreen)).activeLink).toBe("/");
  });

  test("each sidebar link opens its screen, and Back and Forward move through them", async () => {
    let previous = "/";
    for (const label of order) {
      const { path } = screens[label];
      await app.goTo(label);
      await shows(path);
      await app.browser.back();
      await shows(previous);
      await app.browser.forward();
      await shows(path);
      previous = path;
    }
  });

  test("the column collapses again when the pointer leaves it", async () => {
    await app.browser.$("aside").moveTo();
    await app.waitForColumn(300);
    await app.browser.$("main").moveTo();
    await app.waitForColumn(70);
  });

  test("a request for an 800 px wide window leaves it at its 900 px minimum, with the column", async () => {
    try {
      await app.browser.setWindowRect(null, null, 800, 800);
      await app.waitFor(viewSize, (view) => view.width === 900, "the view to settle at 900 px", { timeout: 10_000 });
      expect(await app.browser.$("aside").isDisplayed()).toBe(true);
      expect(await app.browser.$('button[aria-label="Open menu"]').isDisplayed()).toBe(false);
    } finally {
      await app.browser.setWindowRect(null, null, 1280, 800);
    }
  });

  // The window cannot be made narrower than 900 px, so the narrow layout (below 768 px) is shown
  // in the real engine through the app framed 700 px wide.
  test("the narrow-width menu opens, navigates behind itself and closes", async () => {
    const { browser } = app;
    await browser.execute(openNarrowFrame, startAddress);
    try {
      await browser.switchFrame(await browser.$("#narrow"));
      const menu = await app.byName("button", "Open menu");
      await menu.waitForDisplayed({ timeout: 30_000 });
      expect(await browser.$("aside").isDisplayed()).toBe(false);
      await menu.click();
      await app.waitFor(menuPanelLeft, steady((left) => left === 0), "the menu panel to come to rest", { timeout: 30_000, interval: 100 });

      await (await app.byName("div.fixed nav a", "Reports")).click();
      await app.waitFor(shownScreen, (shown) => shown.path === "/reports", "the framed app to move to /reports");
      await poll(() => browser.$("header p").getText(), (text) => text === "Reports", "the title bar behind the panel to read Reports");
      expect(await (await app.byName("button", "Close menu")).isDisplayed()).toBe(true);

      await (await app.byName("button", "Close menu")).click();
      await browser.$('button[aria-label="Close menu"]').waitForExist({ reverse: true, timeout: 20_000 });
    } finally {
      await browser.switchFrame(null);
      await browser.execute(closeNarrowFrame);
    }
  });
});
