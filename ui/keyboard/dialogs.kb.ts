import { describe, expect, test } from "vitest";
import { type ScreenLabel, screens, topDialogSelector } from "../probes";
import { useKeyboardApp } from "../window";

const { app, keys } = useKeyboardApp();

const click = async (selector: string, name: string) => (await app.byName(selector, name)).click();
const inDialog = (name: string) => click(`${topDialogSelector} button`, name);

/** Opens the screen of `label` unless the window shows it already. */
async function goTo(label: ScreenLabel) {
  if ((await app.browser.getUrl()).endsWith(screens[label].path)) return;
  await app.goTo(label);
}

type Case = {
  /** The case, when it is more than the dialog's title. */
  name?: string;
  title: string;
  screen: ScreenLabel;
  open: () => Promise<void>;
  /** The dialog's tab stops in document order. */
  stops: string[];
  /** Where the focus is once the dialog has opened. */
  start: string;
  close?: () => Promise<void>;
};

const cases: Case[] = [
  {
    title: "Create New Pallet",
    screen: "Pallets",
    open: async () => {
      await click("main button", "Create Pallet");
      await app.waitForDialog("Create New Pallet");
      // A name enables the dialog's last button.
      await keys.type("Audio Lot", 20);
    },
    stops: ["Close", "Pallet Name", "Category", "Notes (optional)", "Cancel", "Create & Start Building"],
    start: "Pallet Name",
    close: () => inDialog("Cancel"),
  },
  {
    title: "Delete Pallet",
    screen: "Pallets",
    open: async () => {
      await click("main button", "Actions for Mixed Electronics #042");
      await click('[data-slot="pallet-menu"] button', "Delete");
    },
    stops: ["Close", "Cancel", "Delete"],
    start: "Cancel",
    close: () => inDialog("Cancel"),
  },
  {
    title: "Remove Item",
    screen: "Build",
    open: () => click("tbody button", "Remove Samsung Galaxy S22 Ultra"),
    stops: ["Close", "Cancel", "Remove"],
    start: "Cancel",
    close: () => inDialog("Cancel"),
  },
  {
    title: "Complete Pallet",
    screen: "Build",
    open: () => click("main button", "Mark Complete"),
    stops: ["Close", "Cancel", "Complete Pallet"],
    start: "Cancel",
    close: () => inDialog("Cancel"),
  },
  {
    title: "Record Sale",
    screen: "Sales",
    open: () => click("main button", "Record Sale"),
    // Record Sale, unavailable with the form empty, is still a stop.
    stops: ["Close", "Pallet", "Customer", "Add customer", "Sale Price", "Payment Method", "Shipping Method", "Notes (optional)", "Cancel", "Record Sale"],
    start: "Pallet",
  },
  {
    // Only the top dialog keeps the focus.
    name: "Add Customer over Record Sale",
    title: "Add Customer",
    screen: "Sales",
    open: () => inDialog("Add customer"),
    stops: ["Close", "Name", "Company (optional)", "Email", "Phone", "Cancel", "Add Customer"],
    start: "Name",
    close: () => inDialog("Cancel"),
  },
  {
    // The focus is back on the button that opened the top one.
    name: "Record Sale after Add Customer closed",
    title: "Record Sale",
    screen: "Sales",
    open: async () => {},
    // Record Sale, unavailable with the form empty, is still a stop.
    stops: ["Close", "Pallet", "Customer", "Add customer", "Sale Price", "Payment Method", "Shipping Method", "Notes (optional)", "Cancel", "Record Sale"],
    start: "Add customer",
    close: () => inDialog("Cancel"),
  },
  {
    title: "Add Customer",
    screen: "Sales",
    open: () => click("main button", "Add Customer"),
    stops: ["Close", "Name", "Company (optional)", "Email", "Phone", "Cancel", "Add Customer"],
    start: "Name",
    close: () => inDialog("Cancel"),
  },
  {
    title: "Mark as Shipped",
    screen: "Sales",
    open: () => click("tbody button", "Mark as Shipped"),
    stops: ["Close", "Tracking Number (optional)", "Cancel", "Mark Shipped"],
    start: "Tracking Number (optional)",
    close: () => inDialog("Cancel"),
  },
];

/** The stops met from `start` on, `count` presses of a key moving by `step` (1 or -1). */
function round(stops: string[], start: string, step: 1 | -1): string[] {
  const at = stops.indexOf(start);
  return stops.map((_, i) => stops[(((at + step * (i + 1)) % stops.length) + stops.length) % stops.length]);
}

/** Where the focus is after each of `count` presses of `key`. */
async function walk(key: string, count: number): Promise<string[]> {
  const seen: string[] = [];
  for (let i = 0; i < count; i++) {
    await keys.press(key);
    seen.push(await app.focusedName());
  }
  return seen;
}

describe("Tab and Shift+Tab from the display's keyboard go round every dialog", () => {
  test.each(cases.map((c) => ({ ...c, name: c.name ?? c.title })))("$name", async ({ title, screen, open, stops, start, close }) => {
    await goTo(screen);
    await open();
    let passed = false;
    try {
      await app.waitForDialog(title);
      expect(await app.focusedName()).toBe(start);
      const forward = await walk("Tab", stops.length);
      const backward = await walk("shift+Tab", stops.length);
      expect({ forward, backward }).toEqual({ forward: round(stops, start, 1), backward: round(stops, start, -1) });
      passed = true;
    } finally {
      // Closing after a failure is only a courtesy to the next case; the failure is what counts.
      await close?.().catch((error) => {
        if (passed) throw error;
      });
    }
  });
});
