import { expect, type Locator } from "@playwright/test";
import { screens } from "../../probes";
import { ScreenPage } from "./ScreenPage";

/** The Build Pallet screen as a person sees it; its title is the pallet's name. */
export class BuildPage extends ScreenPage {
  override readonly path = screens.Build.path;

  get field(): Locator {
    return this.page.getByRole("textbox", { name: "ZVID" });
  }
  get searchButton(): Locator {
    return this.page.getByRole("button", { name: /^Search/ });
  }
  get foundBox(): Locator {
    return this.page.getByText("Item Found", { exact: true });
  }
  get alert(): Locator {
    return this.page.getByRole("alert");
  }
  get rows(): Locator {
    return this.page.locator("tbody tr");
  }
  get itemsTitle(): Locator {
    return this.page.getByRole("heading", { name: /^Items on Pallet/ });
  }
  get summary(): Locator {
    return this.page.getByRole("region", { name: "Pallet Summary" });
  }

  /** Loaded once the identifier field has the focus, which the screen gives it when it shows. */
  override async loaded(): Promise<void> {
    await super.loaded();
    await expect(this.field).toBeFocused();
  }

  /** The scan loop's status: said in the status region, and the field's active descendant. */
  async expectStatus(text: string): Promise<void> {
    const status = this.page.getByRole("status").filter({ hasText: text });
    await expect(status).toHaveText(text);
    const id = await this.field.getAttribute("aria-activedescendant");
    await expect(this.page.locator(`[id="${id}"]`)).toHaveText(text);
  }

  async expectTotals(totals: { items: string; cost: string; value: string; profit: string }): Promise<void> {
    await expect(this.figure("Items")).toHaveText(totals.items);
    await expect(this.figure("Total Cost")).toHaveText(totals.cost);
    await expect(this.figure("Est. Value")).toHaveText(totals.value);
    await expect(this.figure("Potential Profit")).toHaveText(totals.profit);
  }

  /** Types an identifier and presses Enter twice, as a scanner and its user do. */
  async scanAndAdd(zvid: string): Promise<void> {
    await this.field.pressSequentially(zvid);
    await this.field.press("Enter");
    await expect(this.foundBox).toBeVisible();
    await this.field.press("Enter");
  }
}
