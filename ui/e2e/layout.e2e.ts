import { test, expect, type Page } from "./fixtures";
import { labels, openScreen, screens } from "./pages/navigation";
import { ScreenPage } from "./pages/ScreenPage";
import { measureLayout, measureLongTexts, settleLayout } from "../probes";

const sizes = [
  { width: 900, height: 600 },
  { width: 1024, height: 700 },
  { width: 1280, height: 800 },
  { width: 1920, height: 1080 },
];

/** Takes the window through every size, each with the column closed and open, and gathers the faults that the `measures` find. */
async function sweep(page: Page, measures: (() => string[])[]): Promise<string[]> {
  const screen = new ScreenPage(page);
  const faults: string[] = [];
  const measureAt = async (where: string, width: string) => {
    await page.evaluate(settleLayout);
    await expect(screen.column).toHaveCSS("width", width);
    for (const measure of measures) {
      for (const fault of await page.evaluate(measure)) faults.push(`${where}: ${fault}`);
    }
  };
  for (const size of sizes) {
    await page.setViewportSize(size);
    // The pointer rests in the content area's padding, away from the column and every card.
    await page.mouse.move(size.width - 4, 4);
    await measureAt(`${size.width} × ${size.height}, closed`, "70px");
    await screen.column.hover({ position: { x: 35, y: size.height - 40 } });
    await measureAt(`${size.width} × ${size.height}, open`, "300px");
  }
  return faults;
}

// One load per screen: the window then takes every size, each with the column closed and open.
test.describe("layout sweep", () => {
  test.slow();

  for (const label of labels) {
    test(`${screens[label].path} holds from 900 × 600 to 1920 × 1080, column closed and open`, async ({ page }) => {
      await page.setViewportSize(sizes[0]);
      await openScreen(page, label);
      expect(await sweep(page, [measureLayout])).toEqual([]);
    });
  }
});

// What a user can type without a space: a name, a method, a tracking number, a scanned code.
const long = (start = "") => start + "7".repeat(300 - start.length);

const withLongRows: Record<string, (page: Page) => Promise<void>> = {
  [screens.Sales.path]: async (page) => {
    const sales = await openScreen(page, "Sales");
    await sales.button("Add Customer").click();
    await sales.addCustomer.name.fill(long("N"));
    await sales.addCustomer.company.fill(long("C"));
    await sales.addCustomer.submit.click();
    await sales.button("Record Sale").click();
    await sales.recordSale.pallet.selectOption({ label: "TV Lot #003 ($7,500.00)" });
    await sales.recordSale.paymentMethod.fill(long("P"));
    await sales.recordSale.shippingMethod.fill(long("S"));
    await sales.recordSale.submit.click();
    const row = sales.row("TV Lot #003");
    await row.getByRole("button", { name: "Mark as Paid" }).click();
    await row.getByRole("button", { name: "Mark as Shipped" }).click();
    await sales.markShipped.tracking.fill(long());
    await sales.markShipped.submit.click();
    await expect(row).toContainText(long());
  },
};

test.describe("layout sweep with rows of 300-character unbroken texts", () => {
  test.slow();

  for (const [path, addRows] of Object.entries(withLongRows)) {
    test(`${path}: the texts break in their cells, widen no table and leave every header and action in view`, async ({ page }) => {
      await page.setViewportSize(sizes[2]);
      await addRows(page);
      const faults = await sweep(page, [measureLayout, measureLongTexts]);
      expect(faults).toEqual([]);
    });
  }
});
