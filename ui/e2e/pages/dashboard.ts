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
    return this.page.locator(`[data-stat-card="${title}"]`);
  }
  get statusRows() {
    return this.page.locator("[data-status]");
  }
  get recentRows() {
    return this.page.locator("[data-pallet]");
  }
  get categoryTiles() {
    return this.page.locator("[data-category]");
  }
}
