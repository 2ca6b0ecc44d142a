import { describe, expect, test } from "vitest";
import { focusInColumn, focusRingCuts, screens } from "../probes";
import { useKeyboardApp } from "../window";

const { app, keys } = useKeyboardApp();

/** Presses `key` and tells where the focus went. */
async function press(key: string): Promise<string> {
  await keys.press(key);
  return app.focusedName();
}

const inColumn = () => app.browser.execute(focusInColumn);

const ringWhole = () => app.waitFor(focusRingCuts, (cuts) => cuts.length === 0, "the focus ring whole", { timeout: 5_000 });

/** The column is still open after longer than its 0.3 s move. */
async function staysOpen() {
  await new Promise((done) => setTimeout(done, 700));
  expect(await app.columnWidth()).toBe(300);
}

describe("the sidebar from the display's keyboard", () => {
  test("focus opens the column with every ring whole; it closes once focus and pointer have both left", async () => {
    // The pointer rests over the screen, away from the column.
    await keys.pointTo(900, 400);
    await app.waitForColumn(70);

    let name = await press("Tab");
    expect(await inColumn(), `the first Tab reached ${name}`).toBe(true);
    await app.waitForColumn(300);
    await ringWhole();

    const links = ["Dashboard", "Pallets", "Build", "Items", "Sales", "Reports", "Settings"];
    for (const link of links) {
      name = await press("Tab");
      expect(name).toBe(link);
      await ringWhole();
      if (link === "Sales") {
        await keys.press("Return");
        // Until its samples come, the screen holds nothing that Tab could leave the column for.
        await app.waitForScreen(screens.Sales.path, screens.Sales.title);
        expect(await app.focusedName()).toBe("Sales");
      }
    }
    expect(await app.columnWidth()).toBe(300);

    // Focus leaves while the pointer is away: the column closes.
    name = await press("Tab");
    expect(await inColumn(), `Tab after the last link reached ${name}`).toBe(false);
    await app.waitForColumn(70);

    // Back in; then focus leaves while the pointer is over the column: it stays open until the
    // pointer leaves too.
    name = await press("shift+Tab");
    expect(name).toBe("Settings");
    await app.waitForColumn(300);
    await keys.pointTo(35, 400);
    await press("Tab");
    expect(await inColumn()).toBe(false);
    await staysOpen();
    await keys.pointTo(900, 400);
    await app.waitForColumn(70);
  });
});
