import { sampleSource } from "../../lib";
import type { CategoryShare, MonthlySales, PalletCategory, SalesReport, ValueReport } from "../../model";
import { sampleCategoryCounts, sampleTotals } from "../../samples";

export const sampleSalesReport: SalesReport = {
  period: "February 2026",
  totalSales: sampleTotals.sales,
  salesCount: 12,
  averageSalePrice: 3167,
  topCategories: [
    { category: "LAPTOPS", sales: 5, revenue: 18000 },
    { category: "PHONES", sales: 4, revenue: 12000 },
    { category: "GAMING", sales: 2, revenue: 5600 },
    { category: "TVS", sales: 1, revenue: 2400 },
  ],
};

export const sampleValueReport: ValueReport = {
  totalInventoryValue: sampleTotals.cost,
  totalEstimatedValue: sampleTotals.estimated,
  potentialProfit: sampleTotals.estimated - sampleTotals.cost,
  valueByCategory: [
    { category: "MIXED", cost: 8500, estimated: 15000 },
    { category: "PHONES", cost: 6200, estimated: 12500 },
    { category: "LAPTOPS", cost: 7800, estimated: 14000 },
    { category: "GAMING", cost: 3500, estimated: 6500 },
    { category: "TVS", cost: 2500, estimated: 4000 },
  ],
};

/** The six-month sales trend. */
export const monthlySales: readonly MonthlySales[] = [
  { month: "Sep", sales: 22000 },
  { month: "Oct", sales: 28000 },
  { month: "Nov", sales: 35000 },
  { month: "Dec", sales: 42000 },
  { month: "Jan", sales: 31000 },
  { month: "Feb", sales: 38000 },
];

/** The shares as stored beside the counts, in whole per cent. */
const storedPercentages: Partial<Record<PalletCategory, number>> = { MIXED: 32, PHONES: 21, LAPTOPS: 17, GAMING: 13, TVS: 9 };

/** Pallets per category, with their shares as stored; the rest counted as OTHER. */
export const categoryShares: readonly CategoryShare[] = [
  ...sampleCategoryCounts.map(({ category, count }) => ({ category, count, percentage: storedPercentages[category] ?? 0 })),
  { category: "OTHER", count: 4, percentage: 8 },
];

export const screenSamples = sampleSource(() => ({
  sales: structuredClone(sampleSalesReport),
  value: structuredClone(sampleValueReport),
  trend: structuredClone(monthlySales),
  shares: structuredClone(categoryShares),
}));
