import type { Locator, Page } from "@playwright/test";

/** The frame around every screen, as a user finds it: by names and roles. */
export class ShellPage {
  constructor(
    readonly page: Page,
    readonly appUrl: string = process.env.ZV_APP_URL ?? "",
  ) {}

  /** Opens a path and waits until the screen has loaded its data. */
  async open(path: string): Promise<void> {
    await this.page.goto(`${this.appUrl}${path}`);
    await this.loaded();
  }

  /** Resolves once no loading spinner is shown. */
  async loaded(): Promise<void> {
    await this.loading.waitFor({ state: "detached" });
  }

  get loading(): Locator {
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
    return this.main.getByRole("heading", { level: 1 });
  }
}
