import { generatePath } from "react-router";

/** One pattern for each in-app path; the route table matches them as they stand. */
export const routePatterns = {
  dashboard: "/",
  pallets: "/pallets",
  pallet: "/pallets/:palletId",
  palletEdit: "/pallets/:palletId/edit",
  build: "/build",
  buildPallet: "/build/:palletId",
  items: "/items",
  sales: "/sales",
  reports: "/reports",
  settings: "/settings",
} as const;

/** The hrefs links and navigation use, built from the patterns. */
export const paths = {
  dashboard: routePatterns.dashboard,
  pallets: routePatterns.pallets,
  pallet: (palletId: string) => generatePath(routePatterns.pallet, { palletId }),
  palletEdit: (palletId: string) => generatePath(routePatterns.palletEdit, { palletId }),
  newPallet: generatePath(routePatterns.pallet, { palletId: "new" }),
  build: (palletId?: string) =>
    palletId === undefined ? routePatterns.build : generatePath(routePatterns.buildPallet, { palletId }),
  items: routePatterns.items,
  sales: routePatterns.sales,
  reports: routePatterns.reports,
  settings: routePatterns.settings,
} as const;
