/**
 * The screens the sidebar's column opens, by the label of their link: the path each opens and its
 * title, its level-one heading (undefined for Build, titled with the pallet it builds).
 */
export const screens = {
  Dashboard: { path: "/", title: "Dashboard" },
  Pallets: { path: "/pallets", title: "Pallets" },
  Build: { path: "/build", title: undefined },
  Items: { path: "/items", title: "Items" },
  Sales: { path: "/sales", title: "Sales" },
  Reports: { path: "/reports", title: "Reports" },
  Settings: { path: "/settings", title: "Settings" },
} as const satisfies Record<string, { path: string; title: string | undefined }>;

export type ScreenLabel = keyof typeof screens;
