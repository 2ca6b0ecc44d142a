import { sampleSource } from "../../lib";
import type { DashboardStats } from "../../model";
import { samplePallets } from "../../samples";

/** The dashboard's figures; its recent pallets are the first four sample pallets. */
export const sampleStats: DashboardStats = {
  totalPallets: 47,
  buildingPallets: 5,
  completedPallets: 8,
  listedPallets: 12,
  soldPallets: 15,
  shippedPallets: 7,
  totalItemsOnPallets: 423,
  totalCostValue: 28500,
  totalEstimatedValue: 52000,
  totalSalesValue: 38000,
  recentPallets: samplePallets.slice(0, 4),
  statusDistribution: [
    { status: "BUILDING", count: 5 },
    { status: "COMPLETE", count: 8 },
    { status: "LISTED", count: 12 },
    { status: "SOLD", count: 15 },
    { status: "SHIPPED", count: 7 },
  ],
  categoryDistribution: [
    { category: "MIXED", count: 15 },
    { category: "PHONES", count: 10 },
    { category: "LAPTOPS", count: 8 },
    { category: "GAMING", count: 6 },
    { category: "TVS", count: 4 },
    { category: "APPLIANCES", count: 2 },
    { category: "AUDIO", count: 1 },
    { category: "TABLETS", count: 1 },
  ],
};

/** Fresh copies of the figures, taken on each load. */
export const screenSamples = sampleSource(() => structuredClone(sampleStats));
