import { describe, expect, it } from "vitest";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { categoryColor, categoryTint, paymentBadgeVariant, statusDisplay } from "./display";
import { palletCategories } from "./enums";

describe("category colours", () => {
  // The colours themselves live in the style sheet; the model names the custom properties.
  const styleSheet = readFileSync(join(import.meta.dirname, "../theme/index.css"), "utf8");
  const defined = (colour: string) => {
    const name = /^var\((--[a-z-]+)\)$/.exec(colour)?.[1];
    return name !== undefined && styleSheet.includes(`${name}:`);
  };

  it.each(["OTHER", "DRONES", "", "toString", "mixed"])("%j is drawn in the colour of OTHER", (category) => {
    expect(categoryColor(category)).toBe("var(--color-category-other)");
  });

  it("gives every category its own colour, defined in the style sheet", () => {
    const colours = palletCategories.map(categoryColor);
    expect(new Set(colours).size).toBe(palletCategories.length);
    expect(colours.filter((colour) => !defined(colour))).toEqual([]);
  });

  it("draws every status in a colour defined in the style sheet", () => {
    const colours = Object.values(statusDisplay).map((status) => status.color);
    expect(colours.filter((colour) => !defined(colour))).toEqual([]);
    expect(Object.values(statusDisplay).every((status) => status.color === `var(--color-${status.colorToken})`)).toBe(true);
  });

  it("tints at 12.5 %, falling back like the colour", () => {
    expect(categoryTint("DRONES")).toBe("color-mix(in oklab, var(--color-category-other) 12.5%, transparent)");
    expect(categoryTint("AUDIO")).toContain(categoryColor("AUDIO"));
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
