import type { CategoryShare, CategoryValue, MonthlySales, SalesReport, ValueReport } from "../../model";

export const periods = [
  { value: "week", label: "This Week" },
  { value: "month", label: "This Month" },
  { value: "quarter", label: "This Quarter" },
  { value: "year", label: "This Year" },
] as const;

export type Period = (typeof periods)[number]["value"];

/** What a load brings: the two reports, the six-month sales trend and the shares of each category. */
export type Reports = {
  sales: SalesReport;
  value: ValueReport;
  trend: readonly MonthlySales[];
  shares: readonly CategoryShare[];
};

export type ReportsState = { period: Period; reports: Reports | null };

export type ReportsAction = { type: "periodChosen"; period: Period } | ({ type: "loaded" } & Reports);

export const initialState: ReportsState = { period: "month", reports: null };

export function reduce(state: ReportsState, action: ReportsAction): ReportsState {
  switch (action.type) {
    case "periodChosen":
      return { ...state, period: action.period };
    case "loaded": {
      const { sales, value, trend, shares } = action;
      return { ...state, reports: { sales, value, trend, shares } };
    }
  }
}

export function isPeriod(value: string): value is Period {
  return periods.some((period) => period.value === value);
}

/** Each month's column height in % of the chart area, relative to the best month; not rounded. */
export function columnHeights(series: readonly MonthlySales[]): number[] {
  const largest = Math.max(...series.map((month) => month.sales));
  return series.map((month) => (largest > 0 ? (month.sales / largest) * 100 : 0));
}

export function rowProfit(row: CategoryValue): number {
  return row.estimated - row.cost;
}

/**
 * Profit over cost in whole per cent, or null where the row has no cost to measure it against.
 * Multiplying before dividing keeps an exact half exact, so it rounds up.
 */
export function rowMargin(row: CategoryValue): number | null {
  if (row.cost === 0) return null;
  return Math.round((rowProfit(row) * 100) / row.cost);
}

/** Profit over the whole cost basis in whole per cent, halves rounded up; a cost basis of 0 counts as 1. */
export function overallMargin(report: ValueReport): number {
  const divisor = report.totalInventoryValue === 0 ? 1 : report.totalInventoryValue;
  return Math.round((report.potentialProfit * 100) / divisor);
}

/** A margin as the table shows it; a row without cost has no margin to show. */
export function marginText(margin: number | null): string {
  return margin === null ? "—" : `${margin}%`;
}
