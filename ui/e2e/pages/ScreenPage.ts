import { expect, type Locator, type Page } from "@playwright/test";
import { loadingSeen, watchLoading } from "../../probes";

/**
 * A screen of the app in its frame, found as a person finds it: by names and roles, and by the parts
 * the interface marks (data-slot, with data-id for a record). Each screen's model extends it with its
 * path and title; this class alone stands for whatever screen a path shows.
 */
export class ScreenPage {
  /** Where open() goes by default. */
  readonly path: string = "/";
  /** The screen's title, its level-one heading; undefined where any title will do. */
  readonly title: string | undefined = undefined;

  constructor(readonly page: Page) {}

  /**
   * Loads the document at a path and waits for nothing more: for the document itself, a path no
   * screen answers, or a screen before it has loaded.
   */
  async visit(path: string): Promise<void> {
    await this.page.goto(`${process.env.ZV_APP_URL}${path}`);
  }

  /** Opens a path, the screen's own by default, and waits until the screen has loaded its data. */
  async open(path = this.path): Promise<void> {
    await this.visit(path);
    await this.loaded();
  }

  /**
   * Opens a path as open() does, noting from the document's start whether the loading spinner and
   * then the title appear, so the spinner is seen however briefly it shows. Returns what was noted, in order.
   */
  async openWatchingLoading(path = this.path): Promise<string[]> {
    await this.page.addInitScript(watchLoading);
    await this.open(path);
    return this.page.evaluate(loadingSeen);
  }

  /** Resolves once the screen shows its title and no loading spinner. */
  async loaded(): Promise<void> {
    // The first paint can take a while on a busy machine; later steps are quick.
    await expect(this.heading).toBeVisible({ timeout: 20_000 });
    await expect(this.spinner).toHaveCount(0);
  }

  get spinner(): Locator {
    return this.page.getByRole("status", { name: "Loading" });
  }

  /** The sidebar column shown from 768 px on. */
  get column(): Locator {
    return this.page.locator("aside");
  }

  /** The desktop column's navigation link with this label (its name in both widths). */
  navLink(label: string): Locator {
    return this.column.getByRole("navigation").getByRole("link", { name: label, exact: true });
  }

  get main(): Locator {
    return this.page.getByRole("main");
  }

  /** The shown screen's title: its level-one heading. */
  get heading(): Locator {
    return this.main.getByRole("heading", { level: 1, name: this.title, exact: true });
  }

  /** The open dialog with this title. */
  dialog(title: string): Locator {
    return this.page.getByRole("dialog", { name: title });
  }

  /** The card that shows a figure, by the figure's label ("Total Cost"). */
  figureCard(label: string): Locator {
    return this.main.locator('[data-slot="spotlight-card"]').filter({ has: this.page.getByText(label, { exact: true }) });
  }

  /** The value of a figure: in its card, the element right after its label. */
  figure(label: string): Locator {
    return this.figureCard(label).getByText(label, { exact: true }).locator("xpath=following-sibling::*[1]");
  }

  /** The parts the interface marks with this data-slot; with an id, the one for that record or key. */
  part(slot: string, id?: string): Locator {
    return this.page.locator(id === undefined ? `[data-slot="${slot}"]` : `[data-slot="${slot}"][data-id="${id}"]`);
  }
}
