import { beforeAll, describe, expect, test } from "vitest";
import { firstCells, firstRowText, foundZvid, scanField } from "../probes";
import { byName, clickSidebarLink, useApp, waitForPath } from "../webdriver/app";
import { focusedName } from "./focus";
import { x11Of, type X11 } from "./x11";

const app = useApp();
let keys: X11;

beforeAll(async () => {
  keys = await x11Of(app);
});

/** Waits until `read` gives `expected`, then says so; on a timeout it shows the last reading. */
async function waitFor<T>(read: () => Promise<T>, expected: T, what: string) {
  let last: T | undefined;
  await app.browser
    .waitUntil(async () => JSON.stringify((last = await read())) === JSON.stringify(expected), { timeout: 20_000, interval: 50 })
    .catch(async () => {
      throw new Error(
        `${what}: ${JSON.stringify(last)}, not ${JSON.stringify(expected)} ` +
          `(field ${JSON.stringify(await field())}, panel "${await scanState()}")`,
      );
    });
}

const field = () => app.browser.execute(scanField);
// What the scan panel shows besides: a lookup message, "Searching...", the rows.
const scanState = () =>
  app.browser.execute(() => document.querySelector('[role="region"]')?.textContent ?? "");
const found = () => app.browser.execute(foundZvid);
const rowZvids = () => app.browser.execute(firstCells);

describe("typing from the display's keyboard", () => {
  test("the scan loop at scanner pace, 2 ms a key: no character and no Enter lost", async () => {
    await clickSidebarLink(app.browser, "Build");
    await waitForPath(app.browser, "/build");
    await waitFor(field, { text: "", focused: true }, "the identifier field");
    const before = await rowZvids();
    const scans = ["zv-2026-009999", "ZV-2026-004321", "Zv-2026-007777"];

    // A scanner ends each code with Enter (the lookup); the Enter that adds the found unit comes
    // straight before the next code.
    await keys.type(`${scans[0]}\n`, 2);
    for (const [i, scan] of scans.entries()) {
      await waitFor(found, scan.toUpperCase(), `the unit found for ${scan}`);
      await keys.type(i + 1 < scans.length ? `\n${scans[i + 1]}\n` : "\n", 2);
    }

    const added = scans.map((scan) => scan.toUpperCase()).reverse();
    await waitFor(rowZvids, [...added, ...before], "the units on the pallet");
    await waitFor(field, { text: "", focused: true }, "the identifier field after the last unit");
  });

  test("a sale price typed key by key is recorded as typed", async () => {
    await clickSidebarLink(app.browser, "Sales");
    await waitForPath(app.browser, "/sales");
    await (await byName(app.browser, "main button", "Record Sale")).click();
    await (await byName(app.browser, '[role="dialog"] select', "Pallet")).selectByAttribute("value", "5");
    await (await byName(app.browser, '[role="dialog"] select', "Customer")).selectByAttribute("value", "3");
    const price = await byName(app.browser, '[role="dialog"] input', "Sale Price");
    expect(await price.getValue()).toBe("7500");
    await price.click();
    expect(await focusedName(app.browser)).toBe("Sale Price");

    await keys.press("ctrl+a");
    await keys.type("2799.05", 40);
    await waitFor(() => price.getValue(), "2799.05", "the price field");
    await (await byName(app.browser, '[role="dialog"] button', "Record Sale")).click();
    const firstRow = () => app.browser.execute(firstRowText);
    await app.browser.waitUntil(async () => (await firstRow()).includes("TV Lot #003"), { timeout: 20_000 });
    expect(await firstRow()).toContain("$2,799.05");
  });
});
