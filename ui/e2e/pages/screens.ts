import type { Page } from "@playwright/test";
import { BuildPage } from "./build";
import { DashboardPage } from "./dashboard";
import { ItemsPage } from "./items";
import { PalletsPage } from "./pallets";
import { ReportsPage } from "./reports";
import { SalesPage } from "./sales";
import type { ScreenPage } from "./ScreenPage";
import { SettingsPage } from "./settings";

/** The model of the screen each sidebar entry opens, by the entry's label. */
export const screenPages = {
  Dashboard: DashboardPage,
  Pallets: PalletsPage,
  Build: BuildPage,
  Items: ItemsPage,
  Sales: SalesPage,
  Reports: ReportsPage,
  Settings: SettingsPage,
} satisfies Record<string, new (page: Page) => ScreenPage>;

export type SidebarLabel = keyof typeof screenPages;
export type ScreenOf<Label extends SidebarLabel> = InstanceType<(typeof screenPages)[Label]>;
