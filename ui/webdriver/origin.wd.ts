import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { breachPolicy, evalRefused, leaveFor, markDocument, openWindow, sameDocument } from "../probes";
import { startAddress, useApp } from "../window";
import { startOutsideServer } from "./outside";

const app = useApp();
let outside: Awaited<ReturnType<typeof startOutsideServer>>;

beforeAll(async () => {
  outside = await startOutsideServer();
});
afterAll(async () => {
  await outside?.close();
});

// Nothing marks a navigation the window refused, so each check watches for a while for the page
// leaving or the outside server being asked.
async function staysHome(watchMs = 3_000) {
  const deadline = Date.now() + watchMs;
  while (Date.now() < deadline) {
    expect(outside.requests).toEqual([]);
    expect(await app.browser.getUrl()).toBe(startAddress);
    expect(await app.browser.execute(sameDocument)).toBe(true);
    await new Promise((done) => setTimeout(done, 200));
  }
}

describe("the window keeps to the app's own origin", () => {
  test("setting location to an outside address leaves the app on its page and sends nothing", async () => {
    await app.browser.execute(markDocument);
    await app.browser.execute(leaveFor, outside.url);
    await staysHome();
  });

  test("window.open of an outside address opens nothing and sends nothing", async () => {
    const opened = await app.browser.execute(openWindow, outside.url);
    expect(opened).toBe(false);
    await staysHome();
    expect(await app.browser.getWindowHandles()).toHaveLength(1);
  });
});

describe("the content policy in the real window", () => {
  test("blocks inline script, inline handlers, eval and outside requests while the app's script runs", async () => {
    const { browser } = app;
    const breaches = await browser.execute(breachPolicy, outside.url);
    // Unlike Chromium's, WebKit's driver runs its script under the page's policy, so eval is tried right here.
    const evalBlocked = await browser.execute(evalRefused);

    expect(breaches).toMatchObject({ inlineScript: false, inlineHandler: false, image: "blocked", script: "blocked" });
    expect(breaches.fetch).not.toBe("loaded");
    expect(evalBlocked).toBe(true);
    expect(outside.requests).toEqual([]);

    const refusals = app.takeConsole().filter((line) => line.includes("CONSOLE SECURITY ERROR"));
    expect(refusals.length, refusals.join("\n")).toBeGreaterThanOrEqual(4);

    // The app's own script still answers.
    await app.goTo("Sales");
  });
});
