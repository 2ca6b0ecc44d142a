import { expect, type Page } from "@playwright/test";
import { screens as shown } from "../../probes";
import { BuildPage } from "./build";
import { DashboardPage } from "./dashboard";
import { ItemsPage } from "./items";
import { PalletsPage } from "./pallets";
import { ReportsPage } from "./reports";
import { SalesPage } from "./sales";
import { ScreenPage } from "./ScreenPage";
import { SettingsPage } from "./settings";

/**
 * The screens of the sidebar, in its order: each entry's label, the path its link opens and the model
 * of the screen there. A new screen is one row; the sweeps take their screens from here. No page
 * model imports this table, so the models stand alone and navigation returns them.
 */
export const screens = {
  Dashboard: { path: shown.Dashboard.path, model: DashboardPage },
  Pallets: { path: shown.Pallets.path, model: PalletsPage },
  Build: { path: shown.Build.path, model: BuildPage },
  Items: { path: shown.Items.path, model: ItemsPage },
  Sales: { path: shown.Sales.path, model: SalesPage },
  Reports: { path: shown.Reports.path, model: ReportsPage },
  Settings: { path: shown.Settings.path, model: SettingsPage },
} satisfies Record<string, { path: string; model: new (page: Page) => ScreenPage }>;

export type ScreenLabel = keyof typeof screens;
export type ScreenOf<Label extends ScreenLabel> = InstanceType<(typeof screens)[Label]["model"]>;

/** The sidebar's labels, in its order. */
export const labels = Object.keys(screens) as ScreenLabel[];

/** Opens the screen of a sidebar entry at its path and returns its model once it has loaded. */
export async function openScreen<Label extends ScreenLabel>(page: Page, label: Label): Promise<ScreenOf<Label>> {
  const { path, model } = screens[label];
  const screen = new model(page) as ScreenOf<Label>;
  await screen.open(path);
  return screen;
}

/**
 * Clicks the sidebar entry with this label, as a person moves between screens, and returns the model
 * of the screen it opens once the path is the entry's and the screen has loaded.
 */
export async function goTo<Label extends ScreenLabel>(page: Page, label: Label): Promise<ScreenOf<Label>> {
  const { path, model } = screens[label];
  await new ScreenPage(page).navLink(label).click();
  await expect(page).toHaveURL(`${process.env.ZV_APP_URL}${path}`);
  const screen = new model(page) as ScreenOf<Label>;
  await screen.loaded();
  return screen;
}
