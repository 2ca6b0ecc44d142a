import { expect, type Page } from "../fixtures";

/** The Reports screen at "/reports", once its reports are shown. */
export class ReportsScreen {
  constructor(readonly page: Page) {}

  async open(openApp: (path: string) => Promise<void>) {
    await openApp("/reports");
    await expect(this.page.getByRole("heading", { level: 1, name: "Reports" })).toBeVisible({ timeout: 20_000 });
  }

  get period() {
    return this.page.getByRole("combobox", { name: "Period" });
  }
  get exportButton() {
    return this.page.getByRole("button", { name: "Export" });
  }
  /** The card of a summary figure, by its label. */
  figure(label: string) {
    return this.page.locator('main [data-slot="spotlight-card"]').filter({ has: this.page.getByText(label, { exact: true }) });
  }
  column(month: string) {
    return this.page.locator(`[data-slot="month-column"][data-id="${month}"]`);
  }
  bar(month: string) {
    return this.column(month).getByRole("img");
  }
  /** A row of the value table, by its category; "total" is its footer's row. */
  tableRow(key: string) {
    return this.page.locator(key === "total" ? '[data-slot="total-row"]' : `[data-slot="table-row"][data-id="${key}"]`);
  }
  get topTiles() {
    return this.page.locator('[data-slot="top-category"]');
  }
  /** Every text of the screen's content area but the period select, to compare before and after an action. */
  content() {
    return this.page.locator("main").evaluate((main) => {
      const copy = main.cloneNode(true) as HTMLElement;
      copy.querySelectorAll("select").forEach((select) => select.remove());
      return copy.textContent;
    });
  }
}
