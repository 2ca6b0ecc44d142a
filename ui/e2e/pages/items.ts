import type { Locator, Page } from "@playwright/test";

/** The Items screen as a person sees it. */
export class ItemsScreen {
  readonly spinner: Locator;
  readonly heading: Locator;
  readonly search: Locator;
  readonly categorySelect: Locator;
  readonly palletSelect: Locator;
  readonly listTitle: Locator;
  readonly rows: Locator;
  readonly empty: Locator;

  constructor(readonly page: Page) {
    this.spinner = page.getByRole("status", { name: "Loading" });
    this.heading = page.getByRole("heading", { level: 1, name: "Items" });
    this.search = page.getByPlaceholder("Search by ZVID or item name...");
    this.categorySelect = page.getByRole("combobox", { name: "Category" });
    this.palletSelect = page.getByRole("combobox", { name: "Pallet" });
    this.listTitle = page.getByRole("heading", { name: /^Items \(\d+\)$/ });
    this.rows = page.locator("tbody tr");
    this.empty = page.getByText("No items found");
  }

  /** The value shown under a summary label ("Total Cost"). */
  figure(label: string): Locator {
    return this.page.getByText(label, { exact: true }).locator("xpath=following-sibling::p[1]");
  }

  async zvids(): Promise<string[]> {
    return this.rows.locator("td:first-child").allTextContents();
  }
}
