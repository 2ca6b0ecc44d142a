import { describe, expect, it } from "vitest";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { categoryColor, paymentBadgeVariant, statusDisplay, tint } from "./display";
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

  it("tints a colour at the alpha byte 0x20", () => {
    const [, colour, percent] = /^color-mix\(in srgb, (.+) ([\d.]+)%, transparent\)$/.exec(tint(categoryColor("AUDIO")))!;
    expect(colour).toBe(categoryColor("AUDIO"));
    expect(Math.round((Number(percent) / 100) * 255)).toBe(0x20);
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
