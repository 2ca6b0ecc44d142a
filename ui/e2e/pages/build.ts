import { expect, type Page } from "@playwright/test";

/** The Build Pallet screen as a person sees it. */
export class BuildScreen {
  readonly field;
  readonly searchButton;
  readonly foundBox;
  readonly alert;
  readonly rows;
  readonly itemsTitle;
  readonly summary;

  constructor(readonly page: Page) {
    this.field = page.getByRole("textbox", { name: "ZVID" });
    this.searchButton = page.getByRole("button", { name: /^Search/ });
    this.foundBox = page.getByText("Item Found");
    this.alert = page.getByRole("alert");
    this.rows = page.locator("tbody tr");
    this.itemsTitle = page.getByRole("heading", { name: /^Items on Pallet/ });
    this.summary = page.getByRole("region", { name: "Pallet Summary" });
  }

  async open(path = "/build"): Promise<void> {
    await this.page.goto(`${process.env.ZV_APP_URL}${path}`);
    // The first paint can take a while on a busy machine; later steps are quick.
    await expect(this.field).toBeFocused({ timeout: 20_000 });
  }

  /** The value shown beside a label of the summary panel. */
  figure(label: string) {
    return this.summary.locator("div", { has: this.page.getByText(label, { exact: true }) }).locator("dd");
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
