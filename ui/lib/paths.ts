// Every in-app path: route patterns for the shell, href builders for links and navigation.
export const paths = {
  dashboard: "/",
  pallets: "/pallets",
  pallet: (id: string) => `/pallets/${id}`,
  palletEdit: (id: string) => `/pallets/${id}/edit`,
  newPallet: "/pallets/new",
  build: (id?: string) => (id === undefined ? "/build" : `/build/${id}`),
  items: "/items",
  sales: "/sales",
  reports: "/reports",
  settings: "/settings",
} as const;

/** Route patterns, relative to the root route. */
export const routePatterns = {
  pallets: "pallets",
  pallet: "pallets/:palletId",
  palletEdit: "pallets/:palletId/edit",
  build: "build",
  buildPallet: "build/:palletId",
  items: "items",
  sales: "sales",
  reports: "reports",
  settings: "settings",
} as const;
