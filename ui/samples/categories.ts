import type { CategoryCount } from "../model";

/**
 * Sample pallets per category, largest first: the Dashboard's distribution and the Reports' shares
 * count the same pallets.
 */
export const sampleCategoryCounts: readonly CategoryCount[] = [
  { category: "MIXED", count: 15 },
  { category: "PHONES", count: 10 },
  { category: "LAPTOPS", count: 8 },
  { category: "GAMING", count: 6 },
  { category: "TVS", count: 4 },
];
