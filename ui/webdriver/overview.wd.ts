import { describe, expect, test } from "vitest";
import { recordedLooks, recordLooks } from "../probes";
import { byName, clickSidebarLink, useApp, waitForPath, type Browser } from "./app";

const app = useApp();

const mainText = (browser: Browser) => browser.execute(() => document.querySelector("main")?.textContent ?? "");

/** Waits until the content area shows the screen titled `title` with its data loaded. */
async function waitForScreen(browser: Browser, title: string) {
  await browser.waitUntil(
    () =>
      browser.execute(
        (heading) =>
          document.querySelector("main h1")?.textContent === heading &&
          document.querySelector('main [role="status"][aria-label="Loading"]') === null,
        title,
      ),
    { timeout: 30_000, interval: 100, timeoutMsg: `the ${title} screen did not load` },
  );
}

describe("the overview screens in the real window", () => {
  test("the Dashboard opens at start with its headline figures", async () => {
    await waitForScreen(app.browser, "Dashboard");
    const text = await mainText(app.browser);
    for (const figure of ["47", "$28,500.00", "$52,000.00", "$38,000.00", "423 items across all pallets", "$23,500.00 potential profit", "22 pallets sold"]) {
      expect(text).toContain(figure);
    }
  });

  test("Reports shows its figures and the value table's totals", async () => {
    await clickSidebarLink(app.browser, "Reports");
    await waitForPath(app.browser, "/reports");
    await waitForScreen(app.browser, "Reports");
    const text = await mainText(app.browser);
    for (const figure of ["$38,000.00", "12 pallets sold", "$3,167.00", "82% margin", "102%", "Total$28,500.00$52,000.00$23,500.00"]) {
      expect(text).toContain(figure);
    }
  });

  test("Settings saves through Saving... and Saved! back to Save Changes", async () => {
    const { browser } = app;
    await clickSidebarLink(browser, "Settings");
    await waitForPath(browser, "/settings");
    await waitForScreen(browser, "Settings");
    await browser.execute(recordLooks, "Save Changes");
    await (await byName(browser, "main button", "Save Changes")).click();
    const looks = () => browser.execute(recordedLooks);
    await browser.waitUntil(async () => (await looks()).length >= 4, {
      timeout: 20_000,
      interval: 100,
      timeoutMsg: "the save button did not come back to Save Changes",
    });
    expect(await looks()).toEqual(["Save Changes", "Saving... (disabled)", "Saved!", "Save Changes"]);
  });
});
