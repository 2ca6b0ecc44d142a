import { describe, test } from "vitest";
import { controlAt, firstCells, foundZvid, scanField, scanLookup } from "../probes";
import { steady, useKeyboardApp, type ScanSuffix } from "../window";

const { app, keys } = useKeyboardApp();

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);
const scanPanel = { context: () => app.browser.execute(scanLookup) };
const sampleUnits = ["ZV-2026-001234", "ZV-2026-001235", "ZV-2026-001240"];
const duplicate = "This item is already on this pallet";
const notFound = "Item not found. Please check the ZVID.";

/** The Build screen afresh: its state is rebuilt from the samples once another screen was shown. */
async function freshBuild(): Promise<void> {
  await app.goTo("Dashboard");
  await app.goTo("Build");
  await app.waitFor(scanField, (field) => field.text === "" && field.focused, "the identifier field, empty and focused");
}

const found = (zvid: string) => app.waitFor(foundZvid, (shown) => shown === zvid, `the unit ${zvid} found`, scanPanel);
const units = (zvids: string[]) =>
  app.waitFor(firstCells, (cells) => same(cells, [...zvids, ...sampleUnits]), `the units ${zvids.join(", ")} on the pallet`, scanPanel);
/** Waits until the lookup has answered `message` (null: a unit found) with `text` left selected. */
const answered = (text: string, message: string | null) =>
  app.waitFor(
    scanLookup,
    (shown) => shown.text === text && shown.selected && shown.message === message,
    `"${text}" selected after its lookup`,
    scanPanel,
  );

describe("a barcode scanner at the identifier field, 2 ms a key", () => {
  test.each<ScanSuffix>(["Return", "KP_Enter", "Linefeed"])("codes ended by %s: looked up, added, and replaced by the next", async (suffix) => {
    await freshBuild();
    await keys.scan("ZV-2026-005001", suffix);
    await found("ZV-2026-005001");
    await answered("ZV-2026-005001", null);
    await keys.press(suffix);
    await units(["ZV-2026-005001"]);

    await keys.scan("ZV-2026-005001", suffix);
    await answered("ZV-2026-005001", duplicate);
    await keys.scan("zv-2026-005002", suffix);
    await found("ZV-2026-005002");
    await keys.press(suffix);
    await units(["ZV-2026-005002", "ZV-2026-005001"]);
    await app.waitFor(scanField, (field) => field.text === "" && field.focused, "the field empty and focused after the add");
  });

  test("the same unit scanned twice before it is added goes on once, under its own ZVID", async () => {
    await freshBuild();
    await keys.scan("ZV-2026-006001");
    await answered("ZV-2026-006001", null);
    await keys.scan("ZV-2026-006001");
    await answered("ZV-2026-006001", null);
    await keys.press("Return");
    await units(["ZV-2026-006001"]);
  });

  test("a code after one that was not found stands alone", async () => {
    await freshBuild();
    await keys.scan("12345");
    await answered("12345", notFound);
    await keys.scan("ZV-2026-001312");
    await answered("ZV-2026-001312", null);
    await found("ZV-2026-001312");
  });

  test("a symbology prefix is no part of the ZVID, and two codes on one line find nothing", async () => {
    await freshBuild();
    await keys.scan("]C1ZV-2026-001311");
    await found("ZV-2026-001311");
    await keys.press("Return");
    await units(["ZV-2026-001311"]);
    await keys.scan("ZV-2026-001311");
    await answered("ZV-2026-001311", duplicate);
    await keys.scan("zv-2026-004001 zv-2026-004002");
    await answered("zv-2026-004001 zv-2026-004002", notFound);
  });

  test.each([150, 400])("a code scanned %i ms after Build is clicked reaches the field and is looked up", async (pause) => {
    await app.goTo("Dashboard", keys);
    const link = await app.waitFor(controlAt, steady((seen) => seen.found && seen.reachable), "the column's Build link within reach", {
      args: ["aside nav a", "Build"],
      interval: 25,
    });
    if (!link.found) throw new Error("the Build link went away");
    await keys.stream([{ click: { x: link.x, y: link.y } }, { pause }, { scan: "zv-2026-009004", suffix: "Return" }], 2);
    await found("ZV-2026-009004");
    await app.waitFor(scanField, (field) => field.text === "zv-2026-009004" && field.focused, "the whole code in the focused field");
  });
});
