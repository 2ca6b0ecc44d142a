import { formatCurrency, type DashboardStats } from "../../../model";
import type { GlyphName } from "../../../components";

export type DashboardState = {
  /** Absent until loaded; still absent after a failed load, which shows the failure view. */
  figures: DashboardStats | null;
};

export type DashboardAction = { type: "figuresObtained"; figures: DashboardStats } | { type: "figuresFailed" };

export const initialDashboardState: DashboardState = { figures: null };

export function reduceDashboard(_state: DashboardState, action: DashboardAction): DashboardState {
  switch (action.type) {
    case "figuresObtained":
      return { figures: action.figures };
    case "figuresFailed":
      return { figures: null };
  }
}

/**
 * Obtains the figures from their source and turns the outcome into the action that records it; a
 * failure is written to the console and leaves the screen without figures.
 */
export function obtainFigures(source: () => DashboardStats): DashboardAction {
  try {
    return { type: "figuresObtained", figures: source() };
  } catch (error) {
    console.error("Failed to fetch dashboard stats:", error);
    return { type: "figuresFailed" };
  }
}

export function potentialProfit(figures: DashboardStats): number {
  return figures.totalEstimatedValue - figures.totalCostValue;
}

export function palletsSold(figures: DashboardStats): number {
  return figures.soldPallets + figures.shippedPallets;
}

export type StatCardFigure = {
  title: string;
  value: string | number;
  subtitle: string;
  glyph: GlyphName;
  active: boolean;
};

/** The four headline cards, in order. */
export function headlineFigures(figures: DashboardStats): StatCardFigure[] {
  return [
    {
      title: "Total Pallets",
      value: figures.totalPallets,
      subtitle: `${figures.totalItemsOnPallets} items across all pallets`,
      glyph: "package",
      active: true,
    },
    {
      title: "Total Cost Value",
      value: formatCurrency(figures.totalCostValue),
      subtitle: "Investment in inventory",
      glyph: "box",
      active: false,
    },
    {
      title: "Estimated Value",
      value: formatCurrency(figures.totalEstimatedValue),
      subtitle: `${formatCurrency(potentialProfit(figures))} potential profit`,
      glyph: "trending-up",
      active: false,
    },
    {
      title: "Total Sales",
      value: formatCurrency(figures.totalSalesValue),
      subtitle: `${palletsSold(figures)} pallets sold`,
      glyph: "dollar-sign",
      active: false,
    },
  ];
}
