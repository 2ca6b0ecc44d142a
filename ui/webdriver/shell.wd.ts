import { describe, expect, test } from "vitest";
import { byName, clickSidebarLink, sidebarWidth, startAddress, useApp, waitForPath, waitForSidebar } from "./app";

const app = useApp();

const screens = [
  ["Pallets", "/pallets"],
  ["Build", "/build"],
  ["Items", "/items"],
  ["Sales", "/sales"],
  ["Reports", "/reports"],
  ["Settings", "/settings"],
  ["Dashboard", "/"],
] as const;

const activeHref = () =>
  app.browser.execute(() => document.querySelector('aside nav a[aria-current="page"]')?.getAttribute("href"));

// The address changes before the shell has drawn the new screen.
async function waitForScreen(path: string) {
  await waitForPath(app.browser, path);
  await app.browser.waitUntil(async () => (await activeHref()) === path, {
    timeout: 20_000,
    timeoutMsg: `the link of ${path} is not the active one (active: ${await activeHref()})`,
  });
}

describe("the shell in the real window", () => {
  test("opens the start address with the column collapsed", async () => {
    expect(await app.browser.getUrl()).toBe(startAddress);
    expect(await sidebarWidth(app.browser)).toBe(70);
    expect(await activeHref()).toBe("/");
  });

  test("each sidebar link opens its screen, and Back and Forward move through them", async () => {
    let previous = "/";
    for (const [name, path] of screens) {
      await clickSidebarLink(app.browser, name);
      await waitForScreen(path);
      await app.browser.back();
      await waitForScreen(previous);
      await app.browser.forward();
      await waitForScreen(path);
      previous = path;
    }
  });

  test("the column collapses again when the pointer leaves it", async () => {
    await app.browser.$("aside").moveTo();
    await waitForSidebar(app.browser, 300);
    await app.browser.$("main").moveTo();
    await waitForSidebar(app.browser, 70);
  });

  test("a request for an 800 px wide window leaves it at its 900 px minimum, with the column", async () => {
    try {
      await app.browser.setWindowRect(null, null, 800, 800);
      await app.browser.waitUntil(async () => (await app.browser.execute(() => window.innerWidth)) === 900, {
        timeout: 10_000,
        timeoutMsg: "the view did not settle at 900 px",
      });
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
    await browser.execute((address) => {
      const frame = document.createElement("iframe");
      frame.id = "narrow";
      frame.src = address;
      frame.setAttribute("style", "position:fixed;left:0;top:0;width:700px;height:700px;border:0;z-index:1000");
      document.body.append(frame);
    }, startAddress);
    try {
      await browser.switchFrame(await browser.$("#narrow"));
      const menu = await byName(browser, "button", "Open menu");
      await menu.waitForDisplayed({ timeout: 30_000 });
      expect(await browser.$("aside").isDisplayed()).toBe(false);
      await menu.click();

      const panelLeft = () =>
        browser.execute(() => document.querySelector('button[aria-label="Close menu"]')?.parentElement?.getBoundingClientRect().left ?? null);
      let last: number | null = null;
      await browser.waitUntil(async () => {
        const now = await panelLeft();
        const settled = now === 0 && last === 0;
        last = now;
        return settled;
      }, { timeout: 30_000, interval: 100, timeoutMsg: "the menu panel did not come to rest" });

      await (await byName(browser, "div.fixed nav a", "Reports")).click();
      await browser.waitUntil(async () => (await browser.execute(() => location.pathname)) === "/reports", {
        timeout: 20_000,
        timeoutMsg: "the framed app did not move to /reports",
      });
      await browser.waitUntil(async () => (await browser.$("header p").getText()) === "Reports", {
        timeout: 20_000,
        timeoutMsg: "the title bar behind the panel does not read Reports",
      });
      expect(await (await byName(browser, "button", "Close menu")).isDisplayed()).toBe(true);

      await (await byName(browser, "button", "Close menu")).click();
      await browser.$('button[aria-label="Close menu"]').waitForExist({ reverse: true, timeout: 20_000 });
    } finally {
      await browser.switchFrame(null);
      await browser.execute(() => document.getElementById("narrow")?.remove());
    }
  });
});
