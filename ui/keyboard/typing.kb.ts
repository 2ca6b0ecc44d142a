import { describe, expect, test } from "vitest";
import { dialogField, firstCells, firstRowText, foundZvid, scanField } from "../probes";
import { useKeyboardApp } from "../window";

const { app, keys } = useKeyboardApp();

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);
// What the scan panel shows besides, when a wait on it fails: the field, and a lookup message,
// "Searching..." or the rows.
const scanPanel = {
  context: async () => ({
    field: await app.browser.execute(scanField),
    panel: await app.browser.execute(() => document.querySelector('[role="region"]')?.textContent ?? ""),
  }),
};
const emptyAndFocused = (field: { text: string | null; focused: boolean }) => same(field, { text: "", focused: true });

describe("typing from the display's keyboard", () => {
  test("the scan loop at scanner pace, 2 ms a key: no character and no Enter lost", async () => {
    await app.goTo("Build");
    await app.waitFor(scanField, emptyAndFocused, "the identifier field, empty and focused", scanPanel);
    const before = await app.browser.execute(firstCells);
    const scans = ["zv-2026-009999", "ZV-2026-004321", "Zv-2026-007777"];

    // A scanner ends each code with Enter (the lookup); the Enter that adds the found unit comes
    // straight before the next code.
    await keys.type(`${scans[0]}\n`, 2);
    for (const [i, scan] of scans.entries()) {
      await app.waitFor(foundZvid, (found) => found === scan.toUpperCase(), `the unit found for ${scan}`, scanPanel);
      await keys.type(i + 1 < scans.length ? `\n${scans[i + 1]}\n` : "\n", 2);
    }

    const added = scans.map((scan) => scan.toUpperCase()).reverse();
    await app.waitFor(firstCells, (cells) => same(cells, [...added, ...before]), "the units on the pallet", scanPanel);
    await app.waitFor(scanField, emptyAndFocused, "the identifier field, empty and focused after the last unit", scanPanel);
  });

  test("a sale price typed key by key is recorded as typed", async () => {
    await app.goTo("Sales");
    await (await app.byName("main button", "Record Sale")).click();
    await (await app.byName('[role="dialog"] select', "Pallet")).selectByAttribute("value", "5");
    await (await app.byName('[role="dialog"] select', "Customer")).selectByAttribute("value", "3");
    const price = await app.byName('[role="dialog"] input', "Sale Price");
    expect(await price.getValue()).toBe("7500");
    await price.click();
    expect(await app.focusedName()).toBe("Sale Price");

    await keys.press("ctrl+a");
    await keys.type("2799.05", 40);
    await app.waitFor(dialogField, (field) => field?.value === "2799.05", "the price typed", { args: ["Sale Price"] });
    await (await app.byName('[role="dialog"] button', "Record Sale")).click();
    const row = await app.waitFor(firstRowText, (text) => text.includes("TV Lot #003"), "the sale first in the table");
    expect(row).toContain("$2,799.05");
  });
});
