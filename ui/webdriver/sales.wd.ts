import { describe, expect, test } from "vitest";
import { dialogCount, firstRowText } from "../probes";
import { useApp } from "../window";

const app = useApp();

const dialogButton = (name: string) => app.byName('[role="dialog"] button', name);

const firstRowReads = (...parts: string[]) =>
  app.waitFor(firstRowText, (text) => parts.every((part) => text.includes(part)), `the first row to read all of ${JSON.stringify(parts)}`);

const dialogsOpen = (count: number) => app.waitFor(dialogCount, (open) => open === count, `${count} dialogs open`);

describe("the sales screen in the real window", () => {
  test("records a sale to a customer added from inside its dialog, then marks it paid and shipped", async () => {
    const { browser } = app;
    await app.goTo("Sales");
    await (await app.byName("main button", "Record Sale")).click();
    await (await app.byName("select", "Pallet")).selectByAttribute("value", "5");
    await (await dialogButton("Add customer")).click();
    await dialogsOpen(2);
    await (await app.byName("input", "Name")).setValue("Nora Quint");
    await (await dialogButton("Add Customer")).click();
    await dialogsOpen(1);

    expect(await (await app.byName("select", "Customer")).getValue()).toBe("4");
    expect(await (await app.byName("input", "Sale Price")).getValue()).toBe("7500");
    await (await dialogButton("Record Sale")).click();
    await dialogsOpen(0);
    await firstRowReads("TV Lot #003", "Nora Quint", "$7,500.00", "PENDING");

    await (await app.byName("tbody tr:first-child button", "Mark as Paid")).click();
    await firstRowReads("PAID", "Ready to Ship");
    await (await app.byName("tbody tr:first-child button", "Mark as Shipped")).click();
    await dialogsOpen(1);
    await (await app.byName("input", "Tracking Number (optional)")).setValue("TRK-9");
    await (await dialogButton("Mark Shipped")).click();
    await dialogsOpen(0);
    await firstRowReads("Shipped", "TRK-9");
    expect(await browser.$$("tbody tr:first-child button").length).toBe(0);
  });
});
