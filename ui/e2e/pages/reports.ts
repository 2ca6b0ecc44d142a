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
  figure(label: string) {
    return this.page.locator(`[data-figure="${label}"]`);
  }
  column(month: string) {
    return this.page.locator(`[data-month="${month}"]`);
  }
  bar(month: string) {
    return this.column(month).getByRole("img");
  }
  tableRow(key: string) {
    return this.page.locator(`[data-row="${key}"]`);
  }
  get topTiles() {
    return this.page.locator("[data-top]");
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
