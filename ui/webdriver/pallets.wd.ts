import { describe, expect, test } from "vitest";
import { firstCells, palletCardNames } from "../probes";
import { useApp } from "../window";

const app = useApp();

/** The button whose text is `text`, once it can be clicked. */
async function button(text: string) {
  const found = app.browser.$(`//button[normalize-space()="${text}"]`);
  await found.waitForClickable({ timeout: 20_000 });
  return found;
}

describe("pallets and items in the real window", () => {
  test("a pallet created from the dialog opens on its build screen", async () => {
    await app.goTo("Pallets");
    await (await button("Create Pallet")).click();
    await (await app.byName('[role="dialog"] input', "Pallet Name")).setValue("Audio Lot #001");
    await (await app.byName('[role="dialog"] select', "Category")).selectByAttribute("value", "AUDIO");
    await (await button("Create & Start Building")).click();
    await app.waitForScreen("/build/6");
  });

  test("a status tile filters the pallets", async () => {
    await app.goTo("Pallets");
    const sold = app.browser.$('[data-slot="status-tile"][data-id="SOLD"]');
    await sold.click();
    await app.waitFor(palletCardNames, (names) => JSON.stringify(names) === '["Gaming Lot #008"]', "the Sold tile to leave only Gaming Lot #008");
    expect(await sold.getAttribute("aria-pressed")).toBe("true");
    await sold.click();
    await app.waitFor(palletCardNames, (names) => names.length === 5, "the Sold tile pressed again to bring the five pallets back");
  });

  test("a search filters the items", async () => {
    await app.goTo("Items");
    const search = app.browser.$('input[placeholder="Search by ZVID or item name..."]');
    await search.waitForDisplayed({ timeout: 20_000 });
    await search.setValue("samsung");
    await app.waitFor(
      firstCells,
      (cells) => JSON.stringify(cells) === '["ZV-2026-001235","ZV-2026-001400"]',
      "the search to leave the two Samsung units",
    );
    expect(await (await app.byName("h2", "Items (2)")).isDisplayed()).toBe(true);
  });
});
