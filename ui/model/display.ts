import { palletCategories, type PalletStatus } from "./enums";
import type { GlyphName } from "./glyphNames";

export type BadgeVariant = "default" | "success" | "warning" | "error" | "info" | "purple";

export interface StatusDisplay {
  label: string;
  badgeVariant: BadgeVariant;
  glyph: GlyphName;
  /** The theme's colour of the status, as a CSS colour. */
  color: string;
}

export const statusDisplay: Record<PalletStatus, StatusDisplay> = {
  BUILDING: { label: "Building", badgeVariant: "info", glyph: "hammer", color: "var(--color-status-building)" },
  COMPLETE: { label: "Complete", badgeVariant: "success", glyph: "circle-check-big", color: "var(--color-status-complete)" },
  LISTED: { label: "Listed", badgeVariant: "purple", glyph: "tag", color: "var(--color-status-listed)" },
  SOLD: { label: "Sold", badgeVariant: "warning", glyph: "dollar-sign", color: "var(--color-status-sold)" },
  SHIPPED: { label: "Shipped", badgeVariant: "success", glyph: "truck", color: "var(--color-status-shipped)" },
};

const coloredCategories: ReadonlySet<string> = new Set(palletCategories);

/**
 * Chart and table colour of a category, as the theme's custom property; one outside the table is
 * drawn as OTHER.
 */
export function categoryColor(category: string): string {
  const name = coloredCategories.has(category) ? category : "OTHER";
  return `var(--color-category-${name.toLowerCase()})`;
}

/** A CSS colour at the alpha byte 0x20 (32/255, about 12.5 %): the tinted backgrounds of glyph and rank boxes. */
export function tint(color: string): string {
  return `color-mix(in srgb, ${color} ${(3200 / 255).toFixed(3)}%, transparent)`;
}

/** Badge variant of a payment status; anything but PENDING or PAID is shown as an error. */
export function paymentBadgeVariant(status: string): BadgeVariant {
  if (status === "PENDING") return "warning";
  if (status === "PAID") return "success";
  return "error";
}
