import type { Locator } from "@playwright/test";
import { screens } from "../../probes";
import { ScreenPage } from "./ScreenPage";

/** The Dashboard at "/", once its figures are shown. */
export class DashboardPage extends ScreenPage {
  override readonly path = screens.Dashboard.path;
  override readonly title = screens.Dashboard.title;

  get newPallet(): Locator {
    return this.page.getByRole("link", { name: "New Pallet" });
  }
  get statusRows(): Locator {
    return this.part("status-row");
  }
  get recentRows(): Locator {
    return this.part("recent-pallet");
  }
  get categoryTiles(): Locator {
    return this.part("category-tile");
  }
}
