import { describe, expect, it } from "vitest";
import { sampleSalesReport, sampleValueReport } from "./samples";
import { initialReportsState, isPeriod, reduceReports } from "./state";

const loaded = { type: "reportsLoaded", sales: sampleSalesReport, value: sampleValueReport } as const;

describe("reports state", () => {
  it("shows this month's view once the reports load", () => {
    expect(reduceReports(initialReportsState, loaded)).toEqual({
      period: "month",
      sales: sampleSalesReport,
      value: sampleValueReport,
    });
  });

  it("keeps the reports shown when the period changes, and the period when they load again", () => {
    const shown = reduceReports(initialReportsState, loaded);
    const year = reduceReports(shown, { type: "periodChosen", period: "year" });
    expect(year).toEqual({ period: "year", sales: sampleSalesReport, value: sampleValueReport });
    expect(reduceReports(year, loaded)).toEqual(year);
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
