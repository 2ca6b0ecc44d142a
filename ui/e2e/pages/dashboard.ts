import { expect, type Page } from "../fixtures";

/** The Dashboard at "/", once its figures are shown. */
export class DashboardScreen {
  constructor(readonly page: Page) {}

  async open(openApp: (path: string) => Promise<void>) {
    await openApp("/");
    await expect(this.heading).toBeVisible({ timeout: 20_000 });
  }

  get heading() {
    return this.page.getByRole("heading", { level: 1, name: "Dashboard" });
  }
  get newPallet() {
    return this.page.getByRole("link", { name: "New Pallet" });
  }
  statCard(title: string) {
    return this.page.locator('main [data-slot="spotlight-card"]').filter({ has: this.page.getByText(title, { exact: true }) });
  }
  get statusRows() {
    return this.page.locator('[data-slot="status-row"]');
  }
  get recentRows() {
    return this.page.locator('[data-slot="recent-pallet"]');
  }
  get categoryTiles() {
    return this.page.locator('[data-slot="category-tile"]');
  }
}
