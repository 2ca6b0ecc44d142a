// The seven screens; the shell imports them from here and nowhere else.
export { DashboardPage } from "./overview/dashboard";
export { PalletsPage } from "./pallets/pallets";
export { BuildPalletPage } from "./pallets/build";
export { ItemsPage } from "./pallets/items";
export { SalesPage } from "./sales";
export { ReportsPage } from "./overview/reports";
export { SettingsPage } from "./overview/settings";
