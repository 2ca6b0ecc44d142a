import type { RouteObject } from "react-router";
import {
  BuildPalletPage,
  DashboardPage,
  ItemsPage,
  PalletsPage,
  ReportsPage,
  SalesPage,
  SettingsPage,
} from "../screens";
import { AppLayout } from "./AppLayout";

// One element per screen: routes that share it keep the screen and its state across their paths.
const pallets = <PalletsPage />;
const build = <BuildPalletPage />;

export const routes: RouteObject[] = [
  {
    path: "/",
    element: <AppLayout />,
    children: [
      { index: true, element: <DashboardPage /> },
      { path: "pallets", element: pallets },
      { path: "pallets/:palletId", element: pallets },
      { path: "pallets/:palletId/edit", element: pallets },
      { path: "build", element: build },
      { path: "build/:palletId", element: build },
      { path: "items", element: <ItemsPage /> },
      { path: "sales", element: <SalesPage /> },
      { path: "reports", element: <ReportsPage /> },
      { path: "settings", element: <SettingsPage /> },
    ],
  },
  // Any other path draws nothing: neither the frame nor a screen.
  { path: "*", element: null },
];
