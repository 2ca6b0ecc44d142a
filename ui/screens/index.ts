// The seven screens; the shell imports them from here and nowhere else.
export { DashboardPage } from "./dashboard";
export { PalletsPage } from "./pallets";
export { BuildPalletPage } from "./build-pallet";
export { ItemsPage } from "./items";
export { SalesPage } from "./sales";
export { ReportsPage } from "./reports";
export { SettingsPage } from "./settings";
