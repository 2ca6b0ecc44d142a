import { Key } from "webdriverio";
import { describe, expect, test } from "vitest";
import { firstRowText, foundZvid, rowCount, scanField } from "../probes";
import { byName, clickSidebarLink, useApp, waitForPath } from "./app";

const app = useApp();

const field = () => app.browser.execute(scanField);
const rows = () => app.browser.execute(rowCount);
const summary = () =>
  app.browser.execute(() =>
    Object.fromEntries([...document.querySelectorAll("dt")].map((dt) => [dt.textContent, dt.nextElementSibling?.textContent])),
  );

async function waitFor(condition: () => Promise<boolean>, what: string) {
  try {
    await app.browser.waitUntil(condition, { timeout: 20_000, interval: 100 });
  } catch {
    throw new Error(`${what} (field: ${JSON.stringify(await field())})`);
  }
}

describe("the build screen in the real window", () => {
  test("scans a unit on with the keyboard alone", async () => {
    await clickSidebarLink(app.browser, "Build");
    await waitForPath(app.browser, "/build");
    await waitFor(async () => (await field()).focused, "the identifier field did not take the focus");

    // Element Send Keys: through the action chain of keys(), WebKitWebDriver delivered
    // zv-2026-009999 as zv-2026-09 (each repeated character once).
    await (await byName(app.browser, "input", "ZVID")).addValue("zv-2026-009999");
    await app.browser.keys(Key.Enter);
    await waitFor(async () => (await app.browser.execute(foundZvid)) === "ZV-2026-009999", "no unit was found");
    await app.browser.keys(Key.Enter);
    await waitFor(async () => (await rows()) === 4, "the unit did not join the list");

    expect(await field()).toEqual({ text: "", focused: true });
    expect(await app.browser.execute(firstRowText)).toContain("ZV-2026-009999");
    expect(await summary()).toEqual({
      Items: "4",
      "Total Cost": "$1,100.00",
      "Est. Value": "$1,800.00",
      "Potential Profit": "$700.00",
    });
  });

  test("removes a unit through its dialog", async () => {
    await (await byName(app.browser, "tbody button", "Remove Samsung Galaxy S22 Ultra")).click();
    const remove = await byName(app.browser, '[role="dialog"] button', "Remove");
    await remove.click();
    await waitFor(async () => (await rows()) === 3, "the row did not leave the list");
    await waitFor(async () => !(await app.browser.$('[role="dialog"]').isExisting()), "the dialog stayed open");
    expect(await summary()).toEqual({
      Items: "3",
      "Total Cost": "$950.00",
      "Est. Value": "$1,480.00",
      "Potential Profit": "$530.00",
    });
  });
});
