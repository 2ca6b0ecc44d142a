import type { PalletStatus } from "./enums";
import type { GlyphName } from "./glyphNames";

export type BadgeVariant = "default" | "success" | "warning" | "error" | "info" | "purple";

export type StatusColorToken =
  | "status-building"
  | "status-complete"
  | "status-listed"
  | "status-sold"
  | "status-shipped";

export interface StatusDisplay {
  label: string;
  badgeVariant: BadgeVariant;
  glyph: GlyphName;
  /** Theme token name; its value is `var(--color-<token>)` in styles. */
  colorToken: StatusColorToken;
  color: string;
}

export const statusDisplay: Record<PalletStatus, StatusDisplay> = {
  BUILDING: { label: "Building", badgeVariant: "info", glyph: "hammer", colorToken: "status-building", color: "#4396fd" },
  COMPLETE: { label: "Complete", badgeVariant: "success", glyph: "circle-check-big", colorToken: "status-complete", color: "#02dba8" },
  LISTED: { label: "Listed", badgeVariant: "purple", glyph: "tag", colorToken: "status-listed", color: "#a855f7" },
  SOLD: { label: "Sold", badgeVariant: "warning", glyph: "dollar-sign", colorToken: "status-sold", color: "#f1c40f" },
  SHIPPED: { label: "Shipped", badgeVariant: "success", glyph: "truck", colorToken: "status-shipped", color: "#22c55e" },
};

const categoryColors: Record<string, string> = {
  MIXED: "#F1C40F",
  PHONES: "#4396FD",
  LAPTOPS: "#02dba8",
  GAMING: "#a855f7",
  TVS: "#eb3d3b",
  APPLIANCES: "#f97316",
  AUDIO: "#06b6d4",
  TABLETS: "#ec4899",
  OTHER: "#71717a",
};

/** Chart and table colour of a category; one outside the table is drawn as OTHER. */
export function categoryColor(category: string): string {
  return Object.hasOwn(categoryColors, category) ? categoryColors[category] : categoryColors.OTHER;
}

/** The category colour at about 12.5 % opacity (alpha byte 0x20), for tinted backgrounds. */
export function categoryTint(category: string): string {
  return `${categoryColor(category)}20`;
}

/** Badge variant of a payment status; anything but PENDING or PAID is shown as an error. */
export function paymentBadgeVariant(status: string): BadgeVariant {
  if (status === "PENDING") return "warning";
  if (status === "PAID") return "success";
  return "error";
}
