import type { ReactElement } from "react";
import type { GlyphName } from "../model";
import { paths, routePatterns } from "../lib";
import {
  BuildPalletPage,
  DashboardPage,
  ItemsPage,
  PalletsPage,
  ReportsPage,
  SalesPage,
  SettingsPage,
} from "../screens";

export interface ScreenEntry {
  /** The screen's own path: its sidebar link, and the prefix of every path titled after it. */
  href: string;
  /** Route patterns (from lib/paths); none for the index route. */
  patterns: readonly string[];
  /** The sidebar entry. */
  label: string;
  glyph: GlyphName;
  /** The narrow-width title. */
  title: string;
  /** One element for all the screen's patterns, so the screen and its state survive moves between them. */
  element: ReactElement;
}

/** The seven screens in sidebar order; routes, sidebar entries and titles all derive from it. */
export const screens: readonly ScreenEntry[] = [
  {
    href: paths.dashboard,
    patterns: [],
    label: "Dashboard",
    glyph: "layout-dashboard",
    title: "Dashboard",
    element: <DashboardPage />,
  },
  {
    href: paths.pallets,
    patterns: [routePatterns.pallets, routePatterns.pallet, routePatterns.palletEdit],
    label: "Pallets",
    glyph: "package",
    title: "Pallets",
    element: <PalletsPage />,
  },
  {
    href: paths.build(),
    patterns: [routePatterns.build, routePatterns.buildPallet],
    label: "Build",
    glyph: "hammer",
    title: "Build Pallet",
    element: <BuildPalletPage />,
  },
  { href: paths.items, patterns: [routePatterns.items], label: "Items", glyph: "box", title: "Items", element: <ItemsPage /> },
  {
    href: paths.sales,
    patterns: [routePatterns.sales],
    label: "Sales",
    glyph: "dollar-sign",
    title: "Sales",
    element: <SalesPage />,
  },
  {
    href: paths.reports,
    patterns: [routePatterns.reports],
    label: "Reports",
    glyph: "chart-column",
    title: "Reports",
    element: <ReportsPage />,
  },
  {
    href: paths.settings,
    patterns: [routePatterns.settings],
    label: "Settings",
    glyph: "settings",
    title: "Settings",
    element: <SettingsPage />,
  },
];
