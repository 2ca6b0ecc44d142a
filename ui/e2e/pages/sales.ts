import type { Locator } from "@playwright/test";
import { ScreenPage } from "./ScreenPage";

/** The Sales screen and its dialogs, found as a user finds them: by names and roles. */
export class SalesPage extends ScreenPage {
  override readonly path = "/sales";
  override readonly title = "Sales";

  button(name: string): Locator {
    return this.main.getByRole("button", { name, exact: true });
  }

  get tabs(): Locator {
    return this.page.getByRole("tab");
  }

  get search(): Locator {
    return this.page.getByRole("textbox", { name: "Search by pallet or customer" });
  }

  /** Body rows of the sales table, in the order shown. */
  get rows(): Locator {
    return this.page.locator("table tbody tr");
  }

  row(palletName: string): Locator {
    return this.rows.filter({ has: this.page.getByRole("link", { name: palletName, exact: true }) });
  }

  /** The tooltip shown, wherever its trigger is. */
  get tooltip(): Locator {
    return this.page.getByRole("tooltip");
  }

  get customerTiles(): Locator {
    return this.page.getByRole("list", { name: "Customers" }).getByRole("listitem");
  }

  get recordSale() {
    const dialog = this.dialog("Record Sale");
    return {
      dialog,
      pallet: dialog.getByRole("combobox", { name: "Pallet" }),
      customer: dialog.getByRole("combobox", { name: "Customer" }),
      addCustomer: dialog.getByRole("button", { name: "Add customer" }),
      price: dialog.getByRole("textbox", { name: "Sale Price" }),
      paymentMethod: dialog.getByRole("textbox", { name: "Payment Method" }),
      shippingMethod: dialog.getByRole("textbox", { name: "Shipping Method" }),
      notes: dialog.getByRole("textbox", { name: "Notes (optional)" }),
      cancel: dialog.getByRole("button", { name: "Cancel" }),
      submit: dialog.getByRole("button", { name: "Record Sale" }),
    };
  }

  get addCustomer() {
    const dialog = this.dialog("Add Customer");
    return {
      dialog,
      name: dialog.getByRole("textbox", { name: "Name" }),
      company: dialog.getByRole("textbox", { name: "Company (optional)" }),
      email: dialog.getByRole("textbox", { name: "Email" }),
      phone: dialog.getByRole("textbox", { name: "Phone" }),
      cancel: dialog.getByRole("button", { name: "Cancel" }),
      submit: dialog.getByRole("button", { name: "Add Customer" }),
    };
  }

  get markShipped() {
    const dialog = this.dialog("Mark as Shipped");
    return {
      dialog,
      tracking: dialog.getByRole("textbox", { name: "Tracking Number (optional)" }),
      cancel: dialog.getByRole("button", { name: "Cancel" }),
      submit: dialog.getByRole("button", { name: "Mark Shipped" }),
    };
  }

  /** Records a sale through the header's Record Sale dialog. */
  async recordSaleOf(pallet: string, customer: string): Promise<void> {
    await this.button("Record Sale").click();
    const form = this.recordSale;
    await form.pallet.selectOption({ label: pallet });
    await form.customer.selectOption({ label: customer });
    await form.submit.click();
    await form.dialog.waitFor({ state: "detached" });
  }
}
