import { expect, test, type Page } from "./fixtures";
import { BuildPage } from "./pages/build";
import { SalesPage } from "./pages/sales";
import { focusRingContrast } from "../probes";

/** Every colour token of the theme, as the page paints it (#rrggbb). */
function themeColours(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const canvas = document.createElement("canvas").getContext("2d", { willReadFrequently: true })!;
    const colours: string[] = [];
    for (const sheet of Array.from(document.styleSheets)) {
      const rules: CSSRule[] = [];
      const collect = (list: CSSRuleList) => {
        for (const rule of Array.from(list)) {
          if ("cssRules" in rule && !(rule instanceof CSSStyleRule)) collect((rule as CSSGroupingRule).cssRules);
          else rules.push(rule);
        }
      };
      collect(sheet.cssRules);
      for (const rule of rules) {
        if (!(rule instanceof CSSStyleRule) || !rule.selectorText.includes(":root")) continue;
        for (const name of Array.from(rule.style)) {
          if (!name.startsWith("--color-")) continue;
          canvas.clearRect(0, 0, 1, 1);
          canvas.fillStyle = rule.style.getPropertyValue(name).trim();
          canvas.fillRect(0, 0, 1, 1);
          const [r, g, b] = canvas.getImageData(0, 0, 1, 1).data;
          colours.push(`#${[r, g, b].map((c) => c.toString(16).padStart(2, "0")).join("")}`);
        }
      }
    }
    return colours;
  });
}

type Case = { name: string; focus: (page: Page) => Promise<void> };

const cases: Case[] = [
  {
    name: "Cancel of the Remove Item dialog, focused as it opens",
    focus: async (page) => {
      await new BuildPage(page).open();
      await page.getByRole("button", { name: "Remove Samsung Galaxy S22 Ultra" }).click();
      await expect(page.getByRole("dialog", { name: "Remove Item" }).getByRole("button", { name: "Cancel" })).toBeFocused();
    },
  },
  {
    name: "Cancel of the Complete Pallet dialog, focused as it opens",
    focus: async (page) => {
      await new BuildPage(page).open();
      await page.getByRole("button", { name: "Mark Complete" }).click();
      await expect(page.getByRole("dialog", { name: "Complete Pallet" }).getByRole("button", { name: "Cancel" })).toBeFocused();
    },
  },
  {
    name: "the ghost Back link on the page",
    focus: async (page) => {
      await new BuildPage(page).open();
      await page.getByRole("link", { name: "Back" }).focus();
    },
  },
  {
    name: "the ghost dismiss button on the found unit's green box",
    focus: async (page) => {
      const build = new BuildPage(page);
      await build.open();
      await build.field.pressSequentially("zv-2026-000777");
      await build.field.press("Enter");
      await page.getByRole("button", { name: "Dismiss" }).focus();
    },
  },
  {
    name: "the secondary Add Customer button",
    focus: async (page) => {
      const sales = new SalesPage(page);
      await sales.open();
      await sales.button("Add Customer").focus();
    },
  },
  {
    name: "a ghost row action in the sales table's card",
    focus: async (page) => {
      const sales = new SalesPage(page);
      await sales.open();
      await sales.row("Gaming Lot #008").getByRole("link", { name: "View Pallet" }).focus();
    },
  },
];

test.describe("focus rings of ghost and secondary buttons", () => {
  for (const { name, focus } of cases) {
    test(`${name}: a ring in a theme colour at least 3:1 against the offset band and the background`, async ({ page }) => {
      await focus(page);
      const colours = await themeColours(page);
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
