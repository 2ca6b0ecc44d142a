import type { Locator, Page } from "@playwright/test";

/** The Pallets screen as a person sees it. */
export class PalletsScreen {
  readonly spinner: Locator;
  readonly heading: Locator;
  readonly createButton: Locator;
  readonly search: Locator;
  readonly statusSelect: Locator;
  readonly categorySelect: Locator;
  readonly cards: Locator;
  /** The names on the cards, in grid order. */
  readonly cardTitles: Locator;
  readonly createDialog: Locator;
  readonly deleteDialog: Locator;

  constructor(readonly page: Page) {
    this.spinner = page.getByRole("status", { name: "Loading" });
    this.heading = page.getByRole("heading", { level: 1, name: "Pallets" });
    this.createButton = page.getByRole("button", { name: "Create Pallet" });
    this.search = page.getByPlaceholder("Search pallets...");
    this.statusSelect = page.getByRole("combobox", { name: "Status" });
    this.categorySelect = page.getByRole("combobox", { name: "Category" });
    this.cards = page.locator('[data-slot="pallet-card"]');
    this.cardTitles = this.cards.getByRole("heading");
    this.createDialog = page.getByRole("dialog", { name: "Create New Pallet" });
    this.deleteDialog = page.getByRole("dialog", { name: "Delete Pallet" });
  }

  /** The tile of a status, by its label ("Sold"). */
  tile(label: string): Locator {
    return this.page.getByRole("button", { name: new RegExp(`^\\d+ ${label}$`) });
  }

  card(id: string): Locator {
    return this.page.locator(`[data-slot="pallet-card"][data-id="${id}"]`);
  }

  menuButton(name: string): Locator {
    return this.page.getByRole("button", { name: `Actions for ${name}` });
  }

  async waitUntilLoaded(): Promise<void> {
    await this.heading.waitFor();
  }
}
