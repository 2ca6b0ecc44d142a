import { describe, expect, it } from "vitest";
import { formatCurrency, formatDate, formatDateTime } from "./format";

// The platform may put a narrow no-break space before AM/PM; compare with plain spaces.
const plain = (text: string) => text.replace(/[\u202f\u00a0]/g, " ");

describe("formatCurrency", () => {
  it.each([
    [850, "$850.00"],
    [52000, "$52,000.00"],
    [3167, "$3,167.00"],
    [1234.5, "$1,234.50"],
    [2799.5, "$2,799.50"],
    [0, "$0.00"],
    [-150, "-$150.00"],
    [-12345.678, "-$12,345.68"],
    [1234567.891, "$1,234,567.89"],
    [0.125, "$0.13"],
    [-0.125, "-$0.13"],
    [-0, "$0.00"],
    [-0.001, "$0.00"],
  ])("%d gives %s", (amount, expected) => {
    expect(formatCurrency(amount)).toBe(expected);
  });
});

describe("formatDate", () => {
  it.each([
    ["2026-02-09T14:20:00Z", "Feb 9, 2026"],
    ["2026-02-09T14:20:00.000Z", "Feb 9, 2026"],
    ["2026-12-31T23:59:59.999Z", "Dec 31, 2026"],
    ["2026-01-01T00:00:00Z", "Jan 1, 2026"],
  ])("%s gives %s", (time, expected) => {
    expect(formatDate(time)).toBe(expected);
  });
});

describe("formatDateTime", () => {
  it.each([
    ["2026-02-08T14:30:00Z", "Feb 8, 2026, 02:30 PM"],
    ["2026-02-08T00:05:00Z", "Feb 8, 2026, 12:05 AM"],
    ["2026-02-08T12:00:00Z", "Feb 8, 2026, 12:00 PM"],
    ["2026-02-08T00:00:00Z", "Feb 8, 2026, 12:00 AM"],
    ["2026-02-08T09:30:00Z", "Feb 8, 2026, 09:30 AM"],
    ["2026-02-09T14:20:00.000Z", "Feb 9, 2026, 02:20 PM"],
    ["2026-02-09T14:20:59.999Z", "Feb 9, 2026, 02:20 PM"],
  ])("%s gives %s", (time, expected) => {
    expect(plain(formatDateTime(time))).toBe(expected);
  });
});
