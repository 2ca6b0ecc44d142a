import { describe, expect, test } from "vitest";
import { firstCells } from "../probes";
import { byName, clickSidebarLink, useApp, waitForPath, type Browser } from "./app";

const app = useApp();

const cardNames = (browser: Browser) =>
  browser.execute(() => [...document.querySelectorAll('[data-slot="pallet-card"] h2')].map((heading) => heading.textContent));

/** The button whose text is `text`, once it can be clicked. */
async function button(browser: Browser, text: string) {
  const found = browser.$(`//button[normalize-space()="${text}"]`);
  await found.waitForClickable({ timeout: 20_000 });
  return found;
}

async function openPallets(browser: Browser) {
  await clickSidebarLink(browser, "Pallets");
  await waitForPath(browser, "/pallets");
  // The list is there once its header action is.
  await button(browser, "Create Pallet");
}

describe("pallets and items in the real window", () => {
  test("a pallet created from the dialog opens on its build screen", async () => {
    const { browser } = app;
    await openPallets(browser);
    await (await button(browser, "Create Pallet")).click();
    await (await byName(browser, '[role="dialog"] input', "Pallet Name")).setValue("Audio Lot #001");
    await (await byName(browser, '[role="dialog"] select', "Category")).selectByAttribute("value", "AUDIO");
    await (await button(browser, "Create & Start Building")).click();
    await waitForPath(browser, "/build/6");
  });

  test("a status tile filters the pallets", async () => {
    const { browser } = app;
    await openPallets(browser);
    const sold = browser.$('[data-slot="status-tile"][data-id="SOLD"]');
    await sold.click();
    await browser.waitUntil(async () => JSON.stringify(await cardNames(browser)) === '["Gaming Lot #008"]', {
      timeout: 20_000,
      timeoutMsg: "the Sold tile did not leave only Gaming Lot #008",
    });
    expect(await sold.getAttribute("aria-pressed")).toBe("true");
    await sold.click();
    await browser.waitUntil(async () => (await cardNames(browser)).length === 5, {
      timeout: 20_000,
      timeoutMsg: "pressing the Sold tile again did not bring the five pallets back",
    });
  });

  test("a search filters the items", async () => {
    const { browser } = app;
    await clickSidebarLink(browser, "Items");
    await waitForPath(browser, "/items");
    const search = browser.$('input[placeholder="Search by ZVID or item name..."]');
    await search.waitForDisplayed({ timeout: 20_000 });
    await search.setValue("samsung");
    await browser.waitUntil(
      async () => JSON.stringify(await browser.execute(firstCells)) === '["ZV-2026-001235","ZV-2026-001400"]',
      { timeout: 20_000, timeoutMsg: "the search did not leave the two Samsung units" },
    );
    expect(await (await byName(browser, "h2", "Items (2)")).isDisplayed()).toBe(true);
  });
});
