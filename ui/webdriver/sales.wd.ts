import { describe, expect, test } from "vitest";
import { firstRowText } from "../probes";
import { byName, clickSidebarLink, useApp, waitForPath, type Browser } from "./app";

const app = useApp();

const dialogButton = (browser: Browser, name: string) => byName(browser, '[role="dialog"] button', name);

async function waitForFirstRow(browser: Browser, ...parts: string[]) {
  let text = "";
  await browser.waitUntil(
    async () => {
      text = await browser.execute(firstRowText);
      return parts.every((part) => text.includes(part));
    },
    { timeout: 20_000, interval: 100, timeoutMsg: `the first row reads "${text}", not all of ${JSON.stringify(parts)}` },
  );
}

async function waitForDialogs(browser: Browser, count: number) {
  await browser.waitUntil(async () => (await browser.$$('[role="dialog"]').length) === count, {
    timeout: 20_000,
    interval: 100,
    timeoutMsg: `the number of open dialogs did not become ${count}`,
  });
}

describe("the sales screen in the real window", () => {
  test("records a sale to a customer added from inside its dialog, then marks it paid and shipped", async () => {
    const { browser } = app;
    await clickSidebarLink(browser, "Sales");
    await waitForPath(browser, "/sales");
    await (await byName(browser, "main button", "Record Sale")).click();
    await (await byName(browser, "select", "Pallet")).selectByAttribute("value", "5");
    await (await dialogButton(browser, "Add customer")).click();
    await waitForDialogs(browser, 2);
    await (await byName(browser, "input", "Name")).setValue("Nora Quint");
    await (await dialogButton(browser, "Add Customer")).click();
    await waitForDialogs(browser, 1);

    expect(await (await byName(browser, "select", "Customer")).getValue()).toBe("4");
    expect(await (await byName(browser, "input", "Sale Price")).getValue()).toBe("7500");
    await (await dialogButton(browser, "Record Sale")).click();
    await waitForDialogs(browser, 0);
    await waitForFirstRow(browser, "TV Lot #003", "Nora Quint", "$7,500.00", "PENDING");

    await (await byName(browser, "tbody tr:first-child button", "Mark as Paid")).click();
    await waitForFirstRow(browser, "PAID", "Ready to Ship");
    await (await byName(browser, "tbody tr:first-child button", "Mark as Shipped")).click();
    await waitForDialogs(browser, 1);
    await (await byName(browser, "input", "Tracking Number (optional)")).setValue("TRK-9");
    await (await dialogButton(browser, "Mark Shipped")).click();
    await waitForDialogs(browser, 0);
    await waitForFirstRow(browser, "Shipped", "TRK-9");
    expect(await browser.$$("tbody tr:first-child button").length).toBe(0);
  });
});
