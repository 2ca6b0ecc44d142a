import { describe, expect, it } from "vitest";
import { categoryColor, categoryTint, paymentBadgeVariant } from "./display";

describe("category colours", () => {
  it.each([
    ["MIXED", "#F1C40F"],
    ["PHONES", "#4396FD"],
    ["LAPTOPS", "#02dba8"],
    ["TVS", "#eb3d3b"],
    ["APPLIANCES", "#f97316"],
    ["GAMING", "#a855f7"],
    ["AUDIO", "#06b6d4"],
    ["TABLETS", "#ec4899"],
    ["OTHER", "#71717a"],
    ["DRONES", "#71717a"],
    ["", "#71717a"],
    ["toString", "#71717a"],
  ])("%s is drawn in %s", (category, colour) => {
    expect(categoryColor(category)).toBe(colour);
  });

  it("tints with the alpha byte 0x20", () => {
    expect(categoryTint("MIXED")).toBe("#F1C40F20");
    expect(categoryTint("DRONES")).toBe("#71717a20");
  });
});

describe("paymentBadgeVariant", () => {
  it.each([
    ["PENDING", "warning"],
    ["PAID", "success"],
    ["REFUNDED", "error"],
    ["paid", "error"],
    ["", "error"],
  ])("%s shows as %s", (status, variant) => {
    expect(paymentBadgeVariant(status)).toBe(variant);
  });
});
