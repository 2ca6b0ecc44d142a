import { beforeAll, describe, expect, test } from "vitest";
import { firstRowText, focusRingContrast, focusRingCuts } from "../probes";
import { byName, clickSidebarLink, useApp, waitForPath } from "../webdriver/app";
import { focusedName } from "./focus";
import { x11Of, type X11 } from "./x11";

const app = useApp();
let keys: X11;

beforeAll(async () => {
  keys = await x11Of(app);
});

/** The focused control: its name, the pallet of its row ("" outside the table), and how its ring shows. */
async function focus() {
  const { browser } = app;
  await browser.waitUntil(async () => (await browser.execute(focusRingCuts)).length === 0, { timeout: 5_000 }).catch(() => {});
  const [row, cuts, ring] = await Promise.all([
    browser.execute(() => document.activeElement?.closest("tbody tr")?.querySelector("td a")?.textContent ?? ""),
    browser.execute(focusRingCuts),
    browser.execute(focusRingContrast),
  ]);
  return { name: await focusedName(browser), row, ringWhole: cuts.length === 0, ringSeen: ring !== null && Math.min(...ring.ratios) >= 3 };
}

const shown = (name: string, row: string) => ({ name, row, ringWhole: true, ringSeen: true });

describe("row actions from the display's keyboard", () => {
  test("the focus stays in the row, visible, when Mark as Paid and Mark Shipped take their buttons away", async () => {
    const { browser } = app;
    await clickSidebarLink(browser, "Sales");
    await waitForPath(browser, "/sales");
    // A sale to mark paid: TV Lot #003 to Jordan Vale, first in the table.
    await (await byName(browser, "main button", "Record Sale")).click();
    await (await byName(browser, '[role="dialog"] select', "Pallet")).selectByAttribute("value", "5");
    await (await byName(browser, '[role="dialog"] select', "Customer")).selectByAttribute("value", "3");
    await (await byName(browser, '[role="dialog"] button', "Record Sale")).click();
    await browser.waitUntil(async () => (await browser.execute(firstRowText)).includes("PENDING"), { timeout: 20_000 });

    await browser.execute(() => document.querySelector<HTMLElement>("tbody tr a")?.focus());
    await keys.press("Tab");
    expect(await focus()).toEqual(shown("Mark as Paid", "TV Lot #003"));

    await keys.press("Return");
    await browser.waitUntil(async () => (await browser.execute(firstRowText)).includes("Ready to Ship"), { timeout: 20_000 });
    expect(await focus()).toEqual(shown("Mark as Shipped", "TV Lot #003"));

    await keys.press("Return");
    await browser.waitUntil(async () => (await focusedName(browser)) === "Tracking Number (optional)", { timeout: 20_000 });
    await keys.type("TRK-7", 20);
    await keys.press("Tab", "Tab");
    expect(await focusedName(browser)).toBe("Mark Shipped");
    await keys.press("Return");
    await browser.waitUntil(() => browser.execute(() => document.querySelector('[role="dialog"]') === null), { timeout: 20_000 });
    expect(await focus()).toEqual(shown("View Pallet", "TV Lot #003"));

    // The next Tab goes on through the table, not back to the top of the page.
    await keys.press("Tab");
    expect(await focus()).toMatchObject({ name: "Gaming Lot #008", row: "Gaming Lot #008", ringWhole: true });
  });
});
