import type { Locator } from "@playwright/test";
import { screens } from "../../probes";
import { ScreenPage } from "./ScreenPage";

/** The Pallets screen as a person sees it. */
export class PalletsPage extends ScreenPage {
  override readonly path = screens.Pallets.path;
  override readonly title = screens.Pallets.title;

  get createButton(): Locator {
    return this.page.getByRole("button", { name: "Create Pallet" });
  }
  get search(): Locator {
    return this.page.getByPlaceholder("Search pallets...");
  }
  get statusSelect(): Locator {
    return this.page.getByRole("combobox", { name: "Status" });
  }
  get categorySelect(): Locator {
    return this.page.getByRole("combobox", { name: "Category" });
  }
  get cards(): Locator {
    return this.part("pallet-card");
  }
  /** The names on the cards, in grid order. */
  get cardTitles(): Locator {
    return this.cards.getByRole("heading");
  }
  /** The status tiles, in their order. */
  get tiles(): Locator {
    return this.part("status-tile");
  }
  /** The open card menus (one at most). */
  get menus(): Locator {
    return this.part("pallet-menu");
  }
  get createDialog(): Locator {
    return this.dialog("Create New Pallet");
  }
  get deleteDialog(): Locator {
    return this.dialog("Delete Pallet");
  }

  /** The tile of a status, by its label ("Sold"). */
  tile(label: string): Locator {
    return this.page.getByRole("button", { name: new RegExp(`^\\d+ ${label}$`) });
  }

  card(id: string): Locator {
    return this.part("pallet-card", id);
  }

  /** The menu a card shows while open. */
  menu(id: string): Locator {
    return this.card(id).locator('[data-slot="pallet-menu"]');
  }

  menuButton(name: string): Locator {
    return this.page.getByRole("button", { name: `Actions for ${name}` });
  }
}
