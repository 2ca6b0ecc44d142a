import { describe, expect, test } from "vitest";
import { dialogField, firstRowText, focusedRowPallet, focusFirstRowLink, focusRingContrast, focusRingCuts, topDialogSelector } from "../probes";
import { useKeyboardApp } from "../window";

const { app, keys } = useKeyboardApp();

/** The focused control: its name, the pallet of its row ("" outside the table), and how its ring shows. */
async function focus() {
  const { browser } = app;
  await app.waitFor(focusRingCuts, (cuts) => cuts.length === 0, "a whole focus ring", { timeout: 5_000 }).catch(() => {});
  const [row, cuts, ring] = await Promise.all([
    browser.execute(focusedRowPallet),
    browser.execute(focusRingCuts),
    browser.execute(focusRingContrast),
  ]);
  return { name: await app.focusedName(), row, ringWhole: cuts.length === 0, ringSeen: ring !== null && Math.min(...ring.ratios) >= 3 };
}

const shown = (name: string, row: string) => ({ name, row, ringWhole: true, ringSeen: true });

const firstRowReads = (part: string) => app.waitFor(firstRowText, (text) => text.includes(part), `the first row to read ${part}`);

describe("row actions from the display's keyboard", () => {
  test("the focus stays in the row, visible, when Mark as Paid and Mark Shipped take their buttons away", async () => {
    const { browser } = app;
    await app.goTo("Sales");
    // A sale to mark paid: TV Lot #003 to Jordan Vale, first in the table.
    await app.recordSale("5", "3");
    await firstRowReads("PENDING");

    await browser.execute(focusFirstRowLink);
    await keys.press("Tab");
    expect(await focus()).toEqual(shown("Mark as Paid", "TV Lot #003"));

    await keys.press("Return");
    await firstRowReads("Ready to Ship");
    expect(await focus()).toEqual(shown("Mark as Shipped", "TV Lot #003"));

    await keys.press("Return");
    await app.waitFor(
      dialogField,
      (field) => field?.focused === true,
      "the focus on the tracking number",
      { args: ["Tracking Number (optional)", topDialogSelector] },
    );
    await keys.type("TRK-7", 20);
    await keys.press("Tab", "Tab");
    expect(await app.focusedName()).toBe("Mark Shipped");
    await keys.press("Return");
    await app.waitForDialog(null);
    expect(await focus()).toEqual(shown("View Pallet", "TV Lot #003"));

    // The next Tab goes on through the table, not back to the top of the page.
    await keys.press("Tab");
    expect(await focus()).toMatchObject({ name: "Gaming Lot #008", row: "Gaming Lot #008", ringWhole: true });
  });
});
