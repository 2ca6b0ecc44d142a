import { describe, expect, it } from "vitest";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { categoryColor, paymentBadgeVariant, statusDisplay, tint } from "./display";
import { palletCategories } from "./enums";

describe("category colours", () => {
  // The colours themselves live in the style sheet; the model names the custom properties.
  const styleSheet = readFileSync(join(import.meta.dirname, "../theme/index.css"), "utf8");
  /** The value the style sheet gives a custom property. */
  const property = (name: string) => new RegExp(`${name}:\\s*(#[0-9a-f]{6});`).exec(styleSheet)?.[1];
  /** The style sheet's value of a `var(--…)` colour; undefined for anything else. */
  const resolve = (colour: string) => {
    const name = /^var\((--[a-z-]+)\)$/.exec(colour)?.[1];
    return name === undefined ? undefined : property(name);
  };
  const defined = (colour: string) => resolve(colour) !== undefined;

  it.each(["OTHER", "DRONES", "", "toString", "mixed"])("%j is drawn in the grey of OTHER", (category) => {
    expect(resolve(categoryColor(category))).toBe("#71717a");
  });

  it("gives every category its own colour, defined in the style sheet", () => {
    const colours = palletCategories.map(categoryColor);
    expect(new Set(colours).size).toBe(palletCategories.length);
    expect(colours.filter((colour) => !defined(colour))).toEqual([]);
  });

  it.each([
    ["BUILDING", "#4396fd"],
    ["COMPLETE", "#02dba8"],
    ["LISTED", "#a855f7"],
    ["SOLD", "#f1c40f"],
    ["SHIPPED", "#22c55e"],
  ] as const)("draws %s in %s", (status, hex) => {
    expect(resolve(statusDisplay[status].color)).toBe(hex);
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
