import { sampleSource } from "../../lib";
import { palletStatuses, type DashboardStats, type PalletStatus } from "../../model";
import { sampleCategoryCounts, samplePallets, sampleTotals } from "../../samples";

const palletsByStatus: Record<PalletStatus, number> = { BUILDING: 5, COMPLETE: 8, LISTED: 12, SOLD: 15, SHIPPED: 7 };

/** The dashboard's figures; its recent pallets are the first four sample pallets. */
export const sampleStats: DashboardStats = {
  totalPallets: 47,
  buildingPallets: palletsByStatus.BUILDING,
  completedPallets: palletsByStatus.COMPLETE,
  listedPallets: palletsByStatus.LISTED,
  soldPallets: palletsByStatus.SOLD,
  shippedPallets: palletsByStatus.SHIPPED,
  totalItemsOnPallets: 423,
  totalCostValue: sampleTotals.cost,
  totalEstimatedValue: sampleTotals.estimated,
  totalSalesValue: sampleTotals.sales,
  recentPallets: samplePallets.slice(0, 4),
  statusDistribution: palletStatuses.map((status) => ({ status, count: palletsByStatus[status] })),
  categoryDistribution: [
    ...sampleCategoryCounts,
    { category: "APPLIANCES", count: 2 },
    { category: "AUDIO", count: 1 },
    { category: "TABLETS", count: 1 },
  ],
};

/** Fresh copies of the figures, taken on each load. */
export const screenSamples = sampleSource(() => structuredClone(sampleStats));
