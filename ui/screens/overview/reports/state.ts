import type { SalesReport, ValueReport } from "../../../model";

export const periods = [
  { value: "week", label: "This Week" },
  { value: "month", label: "This Month" },
  { value: "quarter", label: "This Quarter" },
  { value: "year", label: "This Year" },
] as const;

export type Period = (typeof periods)[number]["value"];

export type ReportsState = {
  period: Period;
  sales: SalesReport | null;
  value: ValueReport | null;
};

export type ReportsAction =
  | { type: "periodChosen"; period: Period }
  | { type: "reportsLoaded"; sales: SalesReport; value: ValueReport };

export const initialReportsState: ReportsState = { period: "month", sales: null, value: null };

export function reduceReports(state: ReportsState, action: ReportsAction): ReportsState {
  switch (action.type) {
    case "periodChosen":
      return { ...state, period: action.period };
    case "reportsLoaded":
      return { ...state, sales: action.sales, value: action.value };
  }
}

export function isPeriod(value: string): value is Period {
  return periods.some((period) => period.value === value);
}
