import { expectNoAxeViolations } from "./axe";
import { expect, test } from "./fixtures";
import { goTo } from "./pages/navigation";
import { SalesPage } from "./pages/sales";
import { focusRingCuts, glyphGap as glyphGapOf } from "../probes";

const red = "rgb(235, 61, 59)";
const green = "rgb(2, 219, 168)";

test.describe("sales", () => {
  let sales: SalesPage;
  test.beforeEach(async ({ page }) => {
    sales = new SalesPage(page);
    await sales.open();
  });

  test("shows the sample figures, rows and customers; search and tabs filter only the table", async ({ page }) => {
    await expect(sales.tabs).toHaveText(["All Sales", "Pending (0)", "Awaiting Shipment (1)", "Shipped (1)"]);
    await expect(sales.rows).toHaveCount(2);
    await expect(sales.rows.nth(0)).toContainText("Gaming Lot #008");
    await expect(sales.rows.nth(0)).toContainText("18 items");
    await expect(sales.rows.nth(0)).toContainText("+$1,300.00 profit");
    await expect(sales.rows.nth(0)).toContainText("Ready to Ship");
    await expect(sales.rows.nth(1)).toContainText("PRO123456789");
    await expect(sales.rows.nth(1).getByRole("button")).toHaveCount(0);
    await expect(sales.customerTiles).toHaveCount(3);

    await sales.search.fill("Resellers");
    await expect(sales.rows).toHaveCount(1);
    await expect(sales.rows.first()).toContainText("Laptop Bundle #022");
    await sales.search.fill("wire transfer");
    await expect(page.getByText("No sales recorded yet")).toBeVisible();
    await expect(sales.figure("Total Revenue")).toHaveText("$8,300.00");
    await expect(sales.customerTiles).toHaveCount(3);

    await sales.search.fill("");
    await sales.tabs.filter({ hasText: "Shipped" }).click();
    await expect(sales.rows).toHaveCount(1);
    await sales.tabs.filter({ hasText: "Pending" }).click();
    await sales.button("Record your first sale").click();
    await expect(sales.recordSale.dialog).toBeVisible();
  });

  test("glyph buttons keep 16 px between glyph and label; the tab strip its own 16 px below", async ({ page }) => {
    const glyphGap = (button: ReturnType<typeof sales.button>) => button.evaluate(glyphGapOf);
    expect(await glyphGap(sales.button("Add Customer"))).toBe(16);
    expect(await glyphGap(sales.button("Record Sale"))).toBe(16);
    await sales.rows.first().getByRole("button", { name: "Mark as Shipped" }).click();
    // Polled: the dialog grows into place.
    await expect.poll(() => glyphGap(sales.markShipped.submit)).toBe(16);
    await sales.markShipped.cancel.click();

    // The stack's 24 px and the strip's own 16 px margin add up, measured from the tabs themselves:
    // the tablist keeps a few pixels of room around them for focus rings.
    const strip = (await page.getByRole("tab").first().boundingBox())!;
    const search = (await sales.search.boundingBox())!;
    expect(search.y - (strip.y + strip.height)).toBe(40);
  });

  test("the eye button and the pallet name lead to the pallet", async ({ page }) => {
    const row = sales.row("Gaming Lot #008");
    await expect(row.getByRole("link", { name: "Gaming Lot #008" })).toHaveAttribute("href", "/pallets/3");
    const view = row.getByRole("link", { name: "View Pallet" });
    await view.hover();
    await expect(sales.tooltip).toHaveText("View Pallet");
    await view.click();
    await expect(page).toHaveURL(/\/pallets\/3$/);
  });

  test("records a sale end to end", async () => {
    await sales.button("Record Sale").click();
    const form = sales.recordSale;
    await expect(form.pallet.locator("option")).toHaveText([
      "Select a pallet",
      "TV Lot #003 ($7,500.00)",
      "Premium Phones #015 ($4,500.00)",
    ]);
    await expect(form.price).toHaveValue("");
    await form.pallet.selectOption({ label: "TV Lot #003 ($7,500.00)" });
    await expect(form.price).toHaveValue("7500");
    await form.pallet.selectOption({ label: "Premium Phones #015 ($4,500.00)" });
    await expect(form.price).toHaveValue("3800");
    await expect(form.submit).toBeDisabled();
    await form.customer.selectOption({ label: "Jordan Vale" });
    await form.price.fill("");
    await expect(form.submit).toBeDisabled();
    await form.price.fill("3900.5");
    await form.paymentMethod.fill("Check");
    await expect(form.submit).toBeEnabled();
    await form.submit.click();
    await expect(form.dialog).toHaveCount(0);

    const row = sales.rows.first();
    await expect(row).toContainText("Premium Phones #015");
    await expect(row).toContainText("$3,900.50");
    await expect(row).toContainText("+$1,700.50 profit");
    await expect(row).toContainText("PENDING");
    await expect(row).toContainText("Check");
    await row.getByRole("button", { name: "Mark as Paid" }).hover();
    await expect(sales.tooltip).toHaveText("Mark as Paid");
    await expect(sales.tabs.nth(1)).toHaveText("Pending (1)");
    await expect(sales.figure("Total Revenue")).toHaveText("$12,200.50");
    await expect(sales.figure("Profit")).toHaveText("$5,000.50");
    await expect(sales.figure("Pending Payment")).toHaveText("1");
    await expect(sales.customerTiles.nth(2)).toContainText("$3,200.00");

    await sales.button("Record Sale").click();
    await expect(form.pallet.locator("option")).toHaveText(["Select a pallet", "TV Lot #003 ($7,500.00)"]);
    await expect(form.customer).toHaveValue("");
    await expect(form.paymentMethod).toHaveValue("");
  });

  test("a price typed key by key stands in the field and is the price recorded; a loss reads red", async () => {
    for (const [pallet, price, shown, profit] of [
      ["TV Lot #003 ($7,500.00)", "10.05", "$10.05", "-$4,189.95 profit"],
      ["Premium Phones #015 ($4,500.00)", "1,200.50", "$1,200.50", "-$999.50 profit"],
    ]) {
      await sales.button("Record Sale").click();
      const form = sales.recordSale;
      await form.pallet.selectOption({ label: pallet });
      await form.customer.selectOption({ label: "Jordan Vale" });
      await form.price.selectText();
      await form.price.pressSequentially(price);
      await expect(form.price).toHaveValue(price);
      await form.submit.click();
      await expect(form.dialog).toHaveCount(0);
      const row = sales.rows.first();
      await expect(row).toContainText(pallet.split(" (")[0]);
      await expect(row).toContainText(shown);
      await expect(row.getByText(profit)).toHaveCSS("color", red);
    }
    await expect(sales.row("Gaming Lot #008").getByText("+$1,300.00 profit")).toHaveCSS("color", green);
    // $3,300.00 of sample profit, less the two losses.
    await expect(sales.figure("Profit")).toHaveText("-$1,889.45");
    await expect(sales.figure("Profit")).toHaveCSS("color", red);
  });

  test("a price the field cannot take, typed key by key, says why and records nothing", async ({ page }) => {
    await sales.button("Record Sale").click();
    const form = sales.recordSale;
    await form.pallet.selectOption({ label: "TV Lot #003 ($7,500.00)" });
    await form.customer.selectOption({ label: "Jordan Vale" });
    await expect(form.submit).toBeEnabled();
    await expect(form.price).toHaveAttribute("inputmode", "decimal");
    await expect(form.price).toHaveAttribute("aria-invalid", "false");
    for (const [price, message] of [
      ["12.3.4", "Enter an amount in dollars, such as 1,200.50"],
      ["€1.200,50", "Enter an amount in dollars, such as 1,200.50"],
      ["1,200.505", "Enter an amount in dollars, such as 1,200.50"],
      ["abc", "Enter an amount in dollars, such as 1,200.50"],
      ["-5", "Enter a price above $0.00"],
      ["0", "Enter a price above $0.00"],
    ]) {
      await form.price.selectText();
      await form.price.pressSequentially(price);
      await expect(form.price).toHaveValue(price);
      await expect(form.price).toHaveAccessibleDescription(message);
      await expect(form.price).toHaveAttribute("aria-invalid", "true");
      await expect(form.dialog.getByText(message)).toHaveCSS("color", red);
      await expect(form.submit).toBeDisabled();
    }
    await expectNoAxeViolations(page);
    await form.price.selectText();
    await form.price.pressSequentially("$0.01");
    await expect(form.price).toHaveAccessibleDescription("");
    await expect(form.price).toHaveAttribute("aria-invalid", "false");
    await expect(form.submit).toBeEnabled();
    await form.price.fill("");
    await expect(form.dialog.getByText(/^Enter /)).toHaveCount(0);
    await expect(form.submit).toBeDisabled();
  });

  test("the tabs take the keyboard's focus with their rings whole", async ({ page }) => {
    await sales.button("Record Sale").focus();
    for (const tab of await sales.tabs.all()) {
      await page.keyboard.press("Tab");
      await expect(tab).toBeFocused();
      await expect.poll(() => page.evaluate(focusRingCuts)).toEqual([]);
    }
  });

  test("a sale is marked paid, then shipped; the tracking text outlives Cancel and is stored trimmed", async ({ page }) => {
    await sales.recordSaleOf("TV Lot #003 ($7,500.00)", "Jordan Vale");
    const tvLot = sales.row("TV Lot #003");
    await tvLot.getByRole("button", { name: "Mark as Paid" }).click();
    await expect(tvLot).toContainText("PAID");
    await expect(tvLot).toContainText("Ready to Ship");
    await expect(sales.tabs).toHaveText(["All Sales", "Pending (0)", "Awaiting Shipment (2)", "Shipped (1)"]);

    const ship = sales.markShipped;
    await sales.row("Gaming Lot #008").getByRole("button", { name: "Mark as Shipped" }).click();
    await ship.tracking.pressSequentially(" TRK");
    // As a program or an input method hands the field a text with a tab in it.
    await page.keyboard.insertText("\t42 ");
    await expect(ship.tracking).toHaveValue(" TRK 42 ");
    await ship.cancel.click();
    await expect(ship.dialog).toHaveCount(0);
    await tvLot.getByRole("button", { name: "Mark as Shipped" }).click();
    await expect(ship.dialog).toContainText("Mark TV Lot #003 as shipped to Jordan Vale?");
    await expect(ship.tracking).toHaveValue(" TRK 42 ");
    await ship.submit.click();
    await expect(ship.dialog).toHaveCount(0);
    await expect(tvLot).toContainText("Shipped");
    await expect(tvLot.locator(".font-mono")).toHaveText("TRK 42");
    await expect(tvLot.getByRole("button")).toHaveCount(0);

    const gaming = sales.row("Gaming Lot #008");
    await gaming.getByRole("button", { name: "Mark as Shipped" }).click();
    await expect(ship.tracking).toHaveValue("");
    await ship.tracking.pressSequentially("  ");
    await expect(ship.submit).toBeDisabled();
    await ship.tracking.fill("");
    await ship.submit.click();
    await expect(gaming.getByText("Shipped", { exact: true })).toBeVisible();
    await expect(gaming.locator(".font-mono")).toHaveCount(0);
    await expect(sales.tabs).toHaveText(["All Sales", "Pending (0)", "Awaiting Shipment (0)", "Shipped (3)"]);
    await expect(sales.figure("Total Revenue")).toHaveText("$15,800.00");
  });

  test("a customer added from inside the Record Sale dialog becomes its chosen customer", async ({ page }) => {
    await sales.button("Record Sale").click();
    const form = sales.recordSale;
    await form.pallet.selectOption({ label: "TV Lot #003 ($7,500.00)" });
    await form.shippingMethod.fill("Pickup");

    await form.addCustomer.click();
    const add = sales.addCustomer;
    await expect(add.dialog).toBeVisible();
    await expect(page.getByRole("dialog")).toHaveCount(2);
    // A click on the top backdrop closes only the top dialog.
    await page.mouse.click(10, 10);
    await expect(add.dialog).toHaveCount(0);
    await expect(form.dialog).toBeVisible();

    // The keyboard stays in the top dialog, and its Cancel hands the focus back to the plus beneath.
    await form.addCustomer.press("Enter");
    await expect(add.name).toBeFocused();
    for (let step = 0; step < 8; step += 1) {
      await page.keyboard.press("Tab");
      await expect(add.dialog.locator(":focus")).toHaveCount(1);
    }
    await add.cancel.click();
    await expect(form.addCustomer).toBeFocused();

    await form.addCustomer.press("Enter");
    await expect(add.email).toHaveAttribute("placeholder", /\.example$/);
    await expect(add.submit).toBeDisabled();
    await page.keyboard.type("Nora Quint");
    await add.company.fill("Quint Trading");
    await add.submit.click();
    await expect(add.dialog).toHaveCount(0);

    await expect(form.customer).toHaveValue("4");
    await expect(form.customer.locator("option:checked")).toHaveText("Nora Quint");
    await expect(form.pallet).toHaveValue("5");
    await expect(form.price).toHaveValue("7500");
    await expect(form.shippingMethod).toHaveValue("Pickup");
    await form.submit.click();
    await expect(sales.rows.first()).toContainText("Nora Quint");
    await expect(sales.customerTiles.last()).toContainText("Nora Quint");
    await expect(sales.customerTiles.last()).toContainText("Quint Trading");
    await expect(sales.customerTiles.last()).toContainText("$0.00");
  });

  test("leaving the screen discards every change", async ({ page }) => {
    await sales.recordSaleOf("TV Lot #003 ($7,500.00)", "Jordan Vale");
    await expect(sales.rows).toHaveCount(3);
    await goTo(page, "Dashboard");
    const again = await goTo(page, "Sales");
    await expect(again.rows).toHaveCount(2);
    await expect(again.figure("Total Revenue")).toHaveText("$8,300.00");
  });

  test("has no axe violations with each dialog open and with two stacked", async ({ page }) => {
    test.slow();
    await sales.row("Gaming Lot #008").getByRole("button", { name: "Mark as Shipped" }).click();
    await expect(sales.markShipped.tracking).toBeFocused();
    await expectNoAxeViolations(page);
    await sales.markShipped.cancel.click();

    await sales.button("Add Customer").click();
    await expect(sales.addCustomer.name).toBeFocused();
    await expectNoAxeViolations(page);
    await sales.addCustomer.cancel.click();

    await sales.button("Record Sale").click();
    await expect(sales.recordSale.pallet).toBeFocused();
    await expectNoAxeViolations(page);
    await sales.recordSale.addCustomer.click();
    await expect(sales.addCustomer.name).toBeFocused();
    await expectNoAxeViolations(page);
  });
});
