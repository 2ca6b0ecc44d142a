import { describe, expect, it } from "vitest";
import type { ValueReport } from "../../model";
import { categoryShares, monthlySales, sampleSalesReport, sampleValueReport } from "./samples";
import { columnHeights, initialState, isPeriod, marginText, overallMargin, reduce, rowMargin, rowProfit } from "./state";

const reports = { sales: sampleSalesReport, value: sampleValueReport, trend: monthlySales, shares: categoryShares };
const loaded = { type: "loaded", ...reports } as const;

describe("reports state", () => {
  it("keeps the reports shown when the period changes, and the period when they load again", () => {
    const shown = reduce(initialState, loaded);
    const year = reduce(shown, { type: "periodChosen", period: "year" });
    expect(year).toEqual({ period: "year", reports });
    expect(reduce(year, loaded)).toEqual(year);
  });

  it.each([
    ["week", true],
    ["quarter", true],
    ["decade", false],
    ["", false],
  ])("%j is a period: %s", (value, expected) => {
    expect(isPeriod(value)).toBe(expected);
  });
});


describe("column heights", () => {
  it("measure each month against the best one, unrounded", () => {
    const heights = columnHeights(monthlySales);
    expect(heights.map((height) => height.toFixed(2))).toEqual(["52.38", "66.67", "83.33", "100.00", "73.81", "90.48"]);
    expect(heights[3]).toBe(100);
  });

  it("stay at zero for a series without sales", () => {
    expect(columnHeights([{ month: "Sep", sales: 0 }, { month: "Oct", sales: 0 }])).toEqual([0, 0]);
  });
});

describe("value by category", () => {
  it("gives each sample row its profit and margin", () => {
    expect(
      sampleValueReport.valueByCategory.map((row) => [row.category, rowProfit(row), rowMargin(row)]),
    ).toEqual([
      ["MIXED", 6500, 76],
      ["PHONES", 6300, 102],
      ["LAPTOPS", 6200, 79],
      ["GAMING", 3000, 86],
      ["TVS", 1500, 60],
    ]);
  });

  it.each([
    [8, 9, 13], // 12.5 %
    [200, 201, 1], // 0.5 %
    [200, 199, -0], // -0.5 % rounds up to 0
    [8, 7, -12], // -12.5 %
    [3, 4, 33], // 33.33 %
    [3, 5, 67], // 66.67 %
    [1000, 1000, 0],
  ])("cost %d and estimate %d give a margin of %d, halves rounded up", (cost, estimated, margin) => {
    expect(rowMargin({ category: "MIXED", cost, estimated })).toBe(margin);
  });

  it.each([
    [0, 500],
    [0, 0],
  ])("a row with cost %d and estimate %d has no margin, shown as a dash", (cost, estimated) => {
    const margin = rowMargin({ category: "TVS", cost, estimated });
    expect(margin).toBeNull();
    expect(marginText(margin)).toBe("—");
  });
});

describe("overall margin", () => {
  const report = (totalInventoryValue: number, potentialProfit: number): ValueReport => ({
    ...sampleValueReport,
    totalInventoryValue,
    potentialProfit,
  });

  it.each([
    [28500, 23500, 82],
    [200, 1, 1],
    [200, 165, 83], // 82.5 % rounds up
    [200, -5, -2], // -2.5 % rounds up
    [0, 5, 500], // a cost basis of 0 divides by 1
    [0, 0, 0],
  ])("cost basis %d and profit %d give %d", (basis, profit, margin) => {
    expect(overallMargin(report(basis, profit))).toBe(margin);
  });
});
