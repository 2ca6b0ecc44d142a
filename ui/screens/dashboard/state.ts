import { formatCurrency, type DashboardStats, type GlyphName } from "../../model";

export type DashboardState = {
  /** Absent until loaded; still absent after a failed load, which shows the failure view. */
  figures: DashboardStats | null;
};

export type DashboardAction = { type: "loaded"; figures: DashboardStats } | { type: "loadFailed" };

export const initialState: DashboardState = { figures: null };

export function reduce(_state: DashboardState, action: DashboardAction): DashboardState {
  switch (action.type) {
    case "loaded":
      return { figures: action.figures };
    case "loadFailed":
      return { figures: null };
  }
}

/**
 * Obtains the figures from their source and turns the outcome into the action that records it; a
 * failure is written to the console and leaves the screen without figures.
 */
export function obtainFigures(source: () => DashboardStats): DashboardAction {
  try {
    return { type: "loaded", figures: source() };
  } catch (error) {
    console.error("Failed to fetch dashboard stats:", error);
    return { type: "loadFailed" };
  }
}

export function potentialProfit(figures: DashboardStats): number {
  return figures.totalEstimatedValue - figures.totalCostValue;
}

export function palletsSold(figures: DashboardStats): number {
  return figures.soldPallets + figures.shippedPallets;
}

export type HeadlineFigure = {
  label: string;
  value: string | number;
  subline: string;
  glyph: GlyphName;
  /** The running beam, on the first card alone. */
  beam: boolean;
};

/** The four headline cards, in order. */
export function headlineFigures(figures: DashboardStats): HeadlineFigure[] {
  return [
    {
      label: "Total Pallets",
      value: figures.totalPallets,
      subline: `${figures.totalItemsOnPallets} items across all pallets`,
      glyph: "package",
      beam: true,
    },
    {
      label: "Total Cost Value",
      value: formatCurrency(figures.totalCostValue),
      subline: "Investment in inventory",
      glyph: "box",
      beam: false,
    },
    {
      label: "Estimated Value",
      value: formatCurrency(figures.totalEstimatedValue),
      subline: `${formatCurrency(potentialProfit(figures))} potential profit`,
      glyph: "trending-up",
      beam: false,
    },
    {
      label: "Total Sales",
      value: formatCurrency(figures.totalSalesValue),
      subline: `${palletsSold(figures)} pallets sold`,
      glyph: "dollar-sign",
      beam: false,
    },
  ];
}
