import { describe, expect, test } from "vitest";
import { dialogField, firstCells, firstRowText, foundZvid, insertText, regionText, rowTexts, scanField, textColour, topDialogSelector } from "../probes";
import { useKeyboardApp } from "../window";

const { app, keys } = useKeyboardApp();

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);
// Whatever order the driver hands an object's keys back in.
const reads = (seen: object | null, expected: object) =>
  seen !== null && same(Object.entries(seen).sort(), Object.entries(expected).sort());
// What the scan panel shows besides, when a wait on it fails: the field, and a lookup message,
// "Searching..." or the rows.
const scanPanel = {
  context: async () => ({
    field: await app.browser.execute(scanField),
    panel: await app.browser.execute(regionText),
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

  test("a sale price typed key by key is read in the en-US form, says why it is not taken, and a loss reads red", async () => {
    await app.goTo("Sales");
    await app.startSale("2", "3");
    const price = await app.byName('[role="dialog"] input', "Sale Price");
    expect(await price.getValue()).toBe("3800");
    await price.click();
    expect(await app.focusedName()).toBe("Sale Price");
    const record = await app.byName('[role="dialog"] button', "Record Sale");

    for (const [typed, description] of [
      ["12.3.4", "Enter an amount in dollars, such as 1,200.50"],
      ["1,20.00", "Enter an amount in dollars, such as 1,200.50"],
      ["-5", "Enter a price above $0.00"],
    ]) {
      await keys.press("ctrl+a");
      await keys.type(typed, 40);
      const refused = { value: typed, focused: true, invalid: true, description };
      await app.waitFor(dialogField, (field) => reads(field, refused), `${typed} refused, and why`, { args: ["Sale Price", topDialogSelector] });
      // Unavailable, and still in the Tab order.
      expect(await record.getAttribute("aria-disabled")).toBe("true");
    }

    await keys.press("ctrl+a");
    await keys.type("$1,200.50", 40);
    const taken = { value: "$1,200.50", focused: true, invalid: false, description: "" };
    await app.waitFor(dialogField, (field) => reads(field, taken), "the price typed, taken", { args: ["Sale Price", topDialogSelector] });
    await record.click();
    const row = await app.waitFor(firstRowText, (text) => text.includes("Premium Phones #015"), "the sale first in the table");
    expect(row).toContain("$1,200.50");
    expect(row).toContain("-$999.50 profit");
    expect(await app.browser.execute(textColour, "-$999.50 profit")).toBe("rgb(235, 61, 59)");
  });

  test("a tracking number of spaces keeps Mark Shipped disabled, a tab is a space; the one stored is trimmed", async () => {
    await app.goTo("Sales");
    await (await app.byName("tbody tr button", "Mark as Shipped")).click();
    await app.waitFor(dialogField, (field) => field?.focused === true, "the focus on the tracking number", {
      args: ["Tracking Number (optional)", topDialogSelector],
    });
    const markShipped = await app.byName('[role="dialog"] button', "Mark Shipped");
    expect(await markShipped.isEnabled()).toBe(true);
    await keys.type("   ", 20);
    expect(await markShipped.isEnabled()).toBe(false);
    // A tab that arrives in the field, as from a paste, becomes a space.
    expect(await app.browser.execute(insertText, "PRO\t77")).toBe(true);
    await keys.type(" ", 20);
    await app.waitFor(dialogField, (field) => field?.value === "   PRO 77 ", "the tab taken as a space", {
      args: ["Tracking Number (optional)", topDialogSelector],
    });
    expect(await markShipped.isEnabled()).toBe(true);
    await markShipped.click();
    // The tracking line under the Shipped badge.
    await app.waitFor(rowTexts, (texts) => same(texts, ["PRO 77"]), "Gaming Lot #008 shipped with its tracking number", {
      args: ["Gaming Lot #008", ".font-mono"],
    });
  });
});
