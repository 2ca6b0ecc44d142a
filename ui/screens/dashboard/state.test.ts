import { afterEach, describe, expect, it, vi } from "vitest";
import type { DashboardStats } from "../../model";
import { samplePallets } from "../../samples";
import { sampleStats } from "./samples";
import {
  headlineFigures,
  initialState,
  obtainFigures,
  palletsSold,
  potentialProfit,
  reduce,
} from "./state";

const figures = (changes: Partial<DashboardStats>): DashboardStats => ({ ...sampleStats, ...changes });

describe("headline figures", () => {
  it("reads the sample record as the four cards show it", () => {
    expect(headlineFigures(sampleStats)).toEqual([
      { label: "Total Pallets", value: 47, subline: "423 items across all pallets", glyph: "package", beam: true },
      { label: "Total Cost Value", value: "$28,500.00", subline: "Investment in inventory", glyph: "box", beam: false },
      {
        label: "Estimated Value",
        value: "$52,000.00",
        subline: "$23,500.00 potential profit",
        glyph: "trending-up",
        beam: false,
      },
      { label: "Total Sales", value: "$38,000.00", subline: "22 pallets sold", glyph: "dollar-sign", beam: false },
    ]);
  });

  it.each([
    [{ totalEstimatedValue: 52000, totalCostValue: 28500 }, 23500, "$23,500.00 potential profit"],
    [{ totalEstimatedValue: 1000, totalCostValue: 1150 }, -150, "-$150.00 potential profit"],
    [{ totalEstimatedValue: 0, totalCostValue: 0 }, 0, "$0.00 potential profit"],
  ])("potential profit of %o is %d", (changes, profit, subline) => {
    expect(potentialProfit(figures(changes))).toBe(profit);
    expect(headlineFigures(figures(changes))[2].subline).toBe(subline);
  });

  it.each([
    [15, 7, 22],
    [0, 3, 3],
    [4, 0, 4],
  ])("%d sold and %d shipped pallets make %d pallets sold", (soldPallets, shippedPallets, sold) => {
    expect(palletsSold(figures({ soldPallets, shippedPallets }))).toBe(sold);
    expect(headlineFigures(figures({ soldPallets, shippedPallets }))[3].subline).toBe(`${sold} pallets sold`);
  });
});

describe("loading", () => {
  afterEach(() => vi.restoreAllMocks());

  it("records the figures obtained", () => {
    const action = obtainFigures(() => sampleStats);
    expect(reduce(initialState, action).figures).toBe(sampleStats);
  });

  it("writes a failure to the console and stays without figures", () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    const failure = new Error("offline");
    const action = obtainFigures(() => {
      throw failure;
    });
    expect(reduce(initialState, action).figures).toBeNull();
    expect(consoleError).toHaveBeenCalledWith("Failed to fetch dashboard stats:", failure);
  });

  it("shows sample figures that agree with one another", () => {
    const total = (rows: readonly { count: number }[]) => rows.reduce((sum, row) => sum + row.count, 0);
    const { statusDistribution, categoryDistribution } = sampleStats;
    expect(total(statusDistribution)).toBe(sampleStats.totalPallets);
    expect(total(categoryDistribution)).toBe(sampleStats.totalPallets);
    expect(statusDistribution.map((row) => row.count)).toEqual([
      sampleStats.buildingPallets,
      sampleStats.completedPallets,
      sampleStats.listedPallets,
      sampleStats.soldPallets,
      sampleStats.shippedPallets,
    ]);
    expect(categoryDistribution.map((row) => row.category)).not.toContain("OTHER");
    // Each recent pallet opens a pallet that the Pallets screen has.
    const known = new Set(samplePallets.map((pallet) => pallet.id));
    expect(sampleStats.recentPallets.filter((pallet) => !known.has(pallet.id))).toEqual([]);
    expect(sampleStats.recentPallets).toHaveLength(4);
  });
});
