import { expect, test } from "./fixtures";
import { SalesPage } from "./pages/sales";

test.describe("tooltips", () => {
  let sales: SalesPage;
  test.beforeEach(async ({ page }) => {
    sales = new SalesPage(page);
    await sales.open();
  });

  test("each icon button of a row shows its text above it once the pointer rests on it, and none after it leaves", async ({ page }) => {
    const row = sales.row("Gaming Lot #008");
    for (const [control, text] of [
      [row.getByRole("button", { name: "Mark as Shipped" }), "Mark as Shipped"],
      [row.getByRole("link", { name: "View Pallet" }), "View Pallet"],
    ] as const) {
      await control.hover();
      await expect(sales.tooltip).toHaveText(text);
      const tip = (await sales.tooltip.boundingBox())!;
      const trigger = (await control.boundingBox())!;
      expect(tip.y + tip.height).toBeLessThanOrEqual(trigger.y);
      expect(Math.abs(tip.x + tip.width / 2 - (trigger.x + trigger.width / 2))).toBeLessThan(1);
      // Away to the content area's corner, clear of the sidebar column that opens under the pointer.
      await page.mouse.move(page.viewportSize()!.width - 4, 4);
      await expect(sales.tooltip).toHaveCount(0);
    }
  });

  test("Mark as Paid takes its tooltip with it: none of its text stays over the ship button that replaces it", async ({ page }) => {
    await sales.recordSaleOf("TV Lot #003 ($7,500.00)", "Jordan Vale");
    const row = sales.row("TV Lot #003");
    const paid = row.getByRole("button", { name: "Mark as Paid" });
    await paid.hover();
    await expect(sales.tooltip).toHaveText("Mark as Paid");
    await paid.click();
    await expect(row.getByRole("button", { name: "Mark as Shipped" })).toBeVisible();
    await expect(page.getByRole("tooltip", { name: "Mark as Paid" })).toHaveCount(0);
    await expect(page.getByText("Mark as Paid", { exact: true })).toHaveCount(0);
  });

  test("a dialog opening over a tooltip takes it away: Add customer inside Record Sale", async ({ page }) => {
    await sales.button("Record Sale").click();
    const plus = sales.recordSale.addCustomer;
    await plus.hover();
    await expect(sales.tooltip).toHaveText("Add customer");
    await plus.click();
    await expect(sales.addCustomer.name).toBeFocused();
    await expect(sales.tooltip).toHaveCount(0);
    // The pointer still rests where the trigger was, now under the new dialog: nothing comes back.
    await page.waitForTimeout(1000);
    await expect(sales.tooltip).toHaveCount(0);
  });

  test("the keyboard's focus shows a tooltip at once and Escape or leaving takes it away", async ({ page }) => {
    const row = sales.row("Gaming Lot #008");
    await row.getByRole("link", { name: "Gaming Lot #008" }).focus();
    await page.keyboard.press("Tab");
    await expect(row.getByRole("button", { name: "Mark as Shipped" })).toBeFocused();
    await expect(sales.tooltip).toHaveText("Mark as Shipped");
    await page.keyboard.press("Escape");
    await expect(sales.tooltip).toHaveCount(0);
    await page.keyboard.press("Tab");
    await expect(sales.tooltip).toHaveText("View Pallet");
    await page.keyboard.press("Tab");
    await expect(sales.tooltip).toHaveCount(0);
  });
});
