import { describe, expect, test } from "vitest";
import { dialogCount, focusedInView, measureLayout, rowCount, settleLayout } from "../probes";
import { useApp, type ScreenLabel } from "../window";

const app = useApp();

// The engine's own fonts and table layout, at the window's smallest size and its first one: the
// tables scroll sideways beneath their pinned actions, and what the browser sweep holds holds here.
const sizes = [
  { width: 900, height: 600 },
  { width: 1280, height: 800 },
];
const tables: ScreenLabel[] = ["Build", "Items", "Sales"];

/** The faults measureLayout finds with the column closed and then open. */
async function faultsNow(where: string): Promise<string[]> {
  const faults: string[] = [];
  for (const [state, width] of [["closed", 70], ["open", 300]] as const) {
    await app.browser.$(state === "closed" ? "main" : "aside").moveTo();
    await app.waitForColumn(width);
    await app.browser.execute(settleLayout);
    for (const fault of await app.browser.execute(measureLayout)) faults.push(`${where}, ${state}: ${fault}`);
  }
  return faults;
}

describe("the tables' layout in the real window", () => {
  test.each(tables)("%s holds at 900 × 600 and 1280 × 800, column closed and open", async (label) => {
    await app.goTo(label);
    const faults: string[] = [];
    try {
      for (const { width, height } of sizes) {
        await app.browser.setWindowRect(null, null, width, height);
        await app.waitFor(() => [window.innerWidth, window.innerHeight], ([w, h]) => w === width && h === height, `the view at ${width} × ${height}`, { timeout: 10_000 });
        faults.push(...(await faultsNow(`${width} × ${height}`)));
      }
    } finally {
      await app.browser.setWindowRect(null, null, 1280, 800);
    }
    expect(faults).toEqual([]);
  });
});

describe("the scan field after Remove Item in the real window", () => {
  test("on a list scrolled to its end at 900 × 600, the field takes the focus back wholly in view, its ring with it", async () => {
    await app.goTo("Build");
    try {
      await app.browser.setWindowRect(null, null, 900, 600);
      await app.waitFor(() => window.innerWidth, (width) => width === 900, "the view at 900 px", { timeout: 10_000 });
      await app.browser.execute(() => document.querySelector("main")!.scrollTo(0, document.querySelector("main")!.scrollHeight));
      await (await app.byName("tbody button", "Remove Apple Watch Series 7")).click();
      await (await app.byName('[role="dialog"] button', "Remove")).click();
      await app.waitFor(rowCount, (rows) => rows === 2, "the row to leave the list");
      await app.waitFor(dialogCount, (open) => open === 0, "the dialog to close");
      await app.browser.execute(settleLayout);
      expect(await app.browser.execute(focusedInView)).toEqual({
        focused: "Scan or enter ZVID (e.g., ZV-2026-001234)",
        above: 0,
        below: 0,
      });
    } finally {
      await app.browser.setWindowRect(null, null, 1280, 800);
    }
  });
});
