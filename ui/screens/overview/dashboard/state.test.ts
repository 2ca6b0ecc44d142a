import { afterEach, describe, expect, it, vi } from "vitest";
import type { DashboardStats } from "../../../model";
import { sampleStats } from "./sampleStats";
import {
  headlineFigures,
  initialDashboardState,
  obtainFigures,
  palletsSold,
  potentialProfit,
  reduceDashboard,
} from "./state";

const figures = (changes: Partial<DashboardStats>): DashboardStats => ({ ...sampleStats, ...changes });

describe("headline figures", () => {
  it("reads the sample record as the four cards show it", () => {
    expect(headlineFigures(sampleStats)).toEqual([
      { title: "Total Pallets", value: 47, subtitle: "423 items across all pallets", glyph: "package", active: true },
      { title: "Total Cost Value", value: "$28,500.00", subtitle: "Investment in inventory", glyph: "box", active: false },
      {
        title: "Estimated Value",
        value: "$52,000.00",
        subtitle: "$23,500.00 potential profit",
        glyph: "trending-up",
        active: false,
      },
      { title: "Total Sales", value: "$38,000.00", subtitle: "22 pallets sold", glyph: "dollar-sign", active: false },
    ]);
  });

  it.each([
    [{ totalEstimatedValue: 52000, totalCostValue: 28500 }, 23500, "$23,500.00 potential profit"],
    [{ totalEstimatedValue: 1000, totalCostValue: 1150 }, -150, "-$150.00 potential profit"],
    [{ totalEstimatedValue: 0, totalCostValue: 0 }, 0, "$0.00 potential profit"],
  ])("potential profit of %o is %d", (changes, profit, subtitle) => {
    expect(potentialProfit(figures(changes))).toBe(profit);
    expect(headlineFigures(figures(changes))[2].subtitle).toBe(subtitle);
  });

  it.each([
    [15, 7, 22],
    [0, 3, 3],
    [4, 0, 4],
  ])("%d sold and %d shipped pallets make %d pallets sold", (soldPallets, shippedPallets, sold) => {
    expect(palletsSold(figures({ soldPallets, shippedPallets }))).toBe(sold);
    expect(headlineFigures(figures({ soldPallets, shippedPallets }))[3].subtitle).toBe(`${sold} pallets sold`);
  });
});

describe("loading", () => {
  afterEach(() => vi.restoreAllMocks());

  it("records the figures obtained", () => {
    const action = obtainFigures(() => sampleStats);
    expect(reduceDashboard(initialDashboardState, action).figures).toBe(sampleStats);
  });

  it("writes a failure to the console and stays without figures", () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    const failure = new Error("offline");
    const action = obtainFigures(() => {
      throw failure;
    });
    expect(reduceDashboard(initialDashboardState, action).figures).toBeNull();
    expect(consoleError).toHaveBeenCalledWith("Failed to fetch dashboard stats:", failure);
  });

  it("takes the first four sample pallets as the recent ones", () => {
    expect(sampleStats.recentPallets.map((pallet) => pallet.name)).toEqual([
      "Mixed Electronics #042",
      "Premium Phones #015",
      "Gaming Lot #008",
      "Laptop Bundle #022",
    ]);
    expect(sampleStats.categoryDistribution.map((row) => row.category)).not.toContain("OTHER");
  });
});
