import { Key } from "webdriverio";
import { describe, expect, test } from "vitest";
import { definitions, dialogCount, firstRowText, foundZvid, rowCount, scanField } from "../probes";
import { useApp } from "../window";

const app = useApp();
// A failed wait shows the scan field besides.
const withField = { context: () => app.browser.execute(scanField) };

describe("the build screen in the real window", () => {
  test("scans a unit on with the keyboard alone", async () => {
    await app.goTo("Build");
    await app.waitFor(scanField, (field) => field.focused, "the identifier field to take the focus");

    // Element Send Keys: through the action chain of keys(), WebKitWebDriver delivered
    // zv-2026-009999 as zv-2026-09 (each repeated character once).
    await (await app.byName("input", "ZVID")).addValue("zv-2026-009999");
    await app.browser.keys(Key.Enter);
    await app.waitFor(foundZvid, (found) => found === "ZV-2026-009999", "the unit found", withField);
    await app.browser.keys(Key.Enter);
    await app.waitFor(rowCount, (rows) => rows === 4, "the unit to join the list", withField);

    expect(await app.browser.execute(scanField)).toEqual({ text: "", focused: true });
    expect(await app.browser.execute(firstRowText)).toContain("ZV-2026-009999");
    expect(await app.browser.execute(definitions)).toEqual({
      Items: "4",
      "Total Cost": "$1,100.00",
      "Est. Value": "$1,800.00",
      "Potential Profit": "$700.00",
    });
  });

  test("removes a unit through its dialog", async () => {
    await (await app.byName("tbody button", "Remove Samsung Galaxy S22 Ultra")).click();
    const remove = await app.byName('[role="dialog"] button', "Remove");
    await remove.click();
    await app.waitFor(rowCount, (rows) => rows === 3, "the row to leave the list", withField);
    await app.waitFor(dialogCount, (open) => open === 0, "the dialog to close", withField);
    expect(await app.browser.execute(definitions)).toEqual({
      Items: "3",
      "Total Cost": "$950.00",
      "Est. Value": "$1,480.00",
      "Potential Profit": "$530.00",
    });
  });
});
