import { fileURLToPath } from "node:url";
import { test, expect, type Page } from "./fixtures";
import { labels, openScreen, type ScreenLabel } from "./pages/navigation";
import { contentScroll, scrollContent, settleLayout } from "../probes";

// Each screen and each dialog at 1280 × 800 against its committed picture (screenshots.e2e.ts-snapshots/).
// A deliberate change of the look updates the pictures in the same commit:
//   npx playwright test e2e/screenshots.e2e.ts --update-snapshots

/** Opens a screen with the column closed and the pointer resting in the content area's padding. */
async function openAt(page: Page, label: ScreenLabel): Promise<void> {
  const screen = await openScreen(page, label);
  await page.mouse.move(1276, 4);
  await expect(screen.column).toHaveCSS("width", "70px");
  await page.evaluate(settleLayout);
}

// The beam's travelling spot is hidden rather than boxed over: a masking box would also hide the
// corner of the card under it.
const hideBeam = fileURLToPath(new URL("./screenshots.css", import.meta.url));

/** Compares the window as it is now, with its animations frozen and the beam masked out. */
async function expectPicture(page: Page, name: string): Promise<void> {
  // A blurred backdrop takes seconds to draw on a busy machine without a GPU.
  await expect(page).toHaveScreenshot(`${name}.png`, { stylePath: hideBeam, timeout: 30_000 });
}

test.describe("screenshots", () => {
  test.slow();

  for (const label of labels) {
    const name = label.toLowerCase();
    test(`the ${name} screen matches its picture, top to bottom`, async ({ page }) => {
      await openAt(page, label);
      // One picture per window height of the scrolling content, the last one at its end.
      const { height, view } = await page.evaluate(contentScroll);
      const stops = [];
      for (let top = 0; top < height - view; top += view) stops.push(top);
      stops.push(Math.max(0, height - view));
      for (const [index, top] of stops.entries()) {
        await page.evaluate(scrollContent, top);
        await page.evaluate(settleLayout);
        await expectPicture(page, `${name}-${index + 1}`);
      }
    });
  }

  const dialogs: [string, ScreenLabel, (page: Page) => Promise<void>][] = [
    ["create-pallet", "Pallets", (page) => page.getByRole("button", { name: "Create Pallet" }).click()],
    [
      "delete-pallet",
      "Pallets",
      async (page) => {
        await page.getByRole("button", { name: "Actions for Premium Phones #015" }).click();
        await page.getByRole("button", { name: "Delete", exact: true }).click();
      },
    ],
    ["complete-pallet", "Build", (page) => page.getByRole("button", { name: "Mark Complete" }).click()],
    ["remove-item", "Build", (page) => page.getByRole("button", { name: "Remove Samsung Galaxy S22 Ultra" }).click()],
    ["record-sale", "Sales", (page) => page.getByRole("main").getByRole("button", { name: "Record Sale" }).click()],
    ["add-customer", "Sales", (page) => page.getByRole("main").getByRole("button", { name: "Add Customer" }).click()],
    [
      "add-customer-over-record-sale",
      "Sales",
      async (page) => {
        await page.getByRole("main").getByRole("button", { name: "Record Sale" }).click();
        await page.getByRole("dialog", { name: "Record Sale" }).getByRole("button", { name: "Add customer" }).click();
      },
    ],
    ["mark-shipped", "Sales", (page) => page.getByRole("button", { name: "Mark as Shipped" }).click()],
  ];

  for (const [name, label, openDialog] of dialogs) {
    test(`the ${name} dialog matches its picture`, async ({ page }) => {
      await openAt(page, label);
      await openDialog(page);
      const count = name === "add-customer-over-record-sale" ? 2 : 1;
      await expect(page.getByRole("dialog")).toHaveCount(count);
      // Away from every field, so no glow or hover look shows.
      await page.mouse.move(1276, 796);
      await page.evaluate(settleLayout);
      await expectPicture(page, name);
    });
  }
});
