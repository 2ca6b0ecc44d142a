import type { Locator } from "@playwright/test";
import { screens } from "../../probes";
import { ScreenPage } from "./ScreenPage";

/** The Items screen as a person sees it. */
export class ItemsPage extends ScreenPage {
  override readonly path = screens.Items.path;
  override readonly title = screens.Items.title;

  get search(): Locator {
    return this.page.getByPlaceholder("Search by ZVID or item name...");
  }
  get categorySelect(): Locator {
    return this.page.getByRole("combobox", { name: "Category" });
  }
  get palletSelect(): Locator {
    return this.page.getByRole("combobox", { name: "Pallet" });
  }
  get listTitle(): Locator {
    return this.page.getByRole("heading", { name: /^Items \(\d+\)$/ });
  }
  get rows(): Locator {
    return this.page.locator("tbody tr");
  }
  get empty(): Locator {
    return this.page.getByText("No items found");
  }

  async zvids(): Promise<string[]> {
    return this.rows.locator("td:first-child").allTextContents();
  }
}
