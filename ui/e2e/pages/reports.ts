import type { Locator } from "@playwright/test";
import { screens, textWithoutSelects } from "../../probes";
import { ScreenPage } from "./ScreenPage";

/** The Reports screen at "/reports", once its reports are shown. */
export class ReportsPage extends ScreenPage {
  override readonly path = screens.Reports.path;
  override readonly title = screens.Reports.title;

  get period(): Locator {
    return this.page.getByRole("combobox", { name: "Period" });
  }
  get exportButton(): Locator {
    return this.page.getByRole("button", { name: "Export" });
  }
  /** A month's column of the sales chart ("Dec"). */
  monthColumn(month: string): Locator {
    return this.part("month-column", month);
  }
  bar(month: string): Locator {
    return this.monthColumn(month).getByRole("img");
  }
  /** The amount that shows over a month's bar. */
  tooltip(month: string): Locator {
    return this.bar(month).locator('[data-slot="bar-tooltip"]');
  }
  /** A row of the value table, by its category; "total" is its footer's row. */
  tableRow(key: string): Locator {
    return key === "total" ? this.part("total-row") : this.part("table-row", key);
  }
  get topTiles(): Locator {
    return this.part("top-category");
  }
  /** The filled part of a category's share bar. */
  shareFill(category: string): Locator {
    return this.part("category-share", category).locator('[data-slot="share-fill"]');
  }
  /** Every text of the screen's content area but the period select, to compare before and after an action. */
  content(): Promise<string | null> {
    return this.main.evaluate(textWithoutSelects);
  }
}
