import { expect, test, type Page } from "./fixtures";
import { openScreen } from "./pages/navigation";
import { focusRingContrast, themeColours } from "../probes";

type Case = { name: string; focus: (page: Page) => Promise<void> };

const cases: Case[] = [
  {
    name: "Cancel of the Remove Item dialog, focused as it opens",
    focus: async (page) => {
      const build = await openScreen(page, "Build");
      await page.getByRole("button", { name: "Remove Samsung Galaxy S22 Ultra" }).click();
      await expect(build.dialog("Remove Item").getByRole("button", { name: "Cancel" })).toBeFocused();
    },
  },
  {
    name: "Cancel of the Complete Pallet dialog, focused as it opens",
    focus: async (page) => {
      const build = await openScreen(page, "Build");
      await page.getByRole("button", { name: "Mark Complete" }).click();
      await expect(build.dialog("Complete Pallet").getByRole("button", { name: "Cancel" })).toBeFocused();
    },
  },
  {
    name: "the ghost Back link on the page",
    focus: async (page) => {
      await openScreen(page, "Build");
      await page.getByRole("link", { name: "Back to Pallets" }).focus();
    },
  },
  {
    name: "the ghost dismiss button on the found unit's green box",
    focus: async (page) => {
      const build = await openScreen(page, "Build");
      await build.field.pressSequentially("zv-2026-000777");
      await build.field.press("Enter");
      await page.getByRole("button", { name: "Dismiss" }).focus();
    },
  },
  {
    name: "the secondary Add Customer button",
    focus: async (page) => {
      const sales = await openScreen(page, "Sales");
      await sales.button("Add Customer").focus();
    },
  },
  {
    name: "a ghost row action in the sales table's card",
    focus: async (page) => {
      const sales = await openScreen(page, "Sales");
      await sales.row("Gaming Lot #008").getByRole("link", { name: "View Pallet" }).focus();
    },
  },
];

test.describe("focus rings of ghost and secondary buttons", () => {
  for (const { name, focus } of cases) {
    test(`${name}: a ring in a theme colour at least 3:1 against the offset band and the background`, async ({ page }) => {
      await focus(page);
      const colours = await page.evaluate(themeColours);
      // Polled: the ring eases in.
      await expect
        .poll(async () => {
          const ring = await page.evaluate(focusRingContrast);
          return ring && { ...ring, themed: colours.includes(ring.ring), atLeast3To1: Math.min(...ring.ratios) >= 3 };
        }, { timeout: 15_000 })
        .toMatchObject({ themed: true, atLeast3To1: true });
    });
  }
});
