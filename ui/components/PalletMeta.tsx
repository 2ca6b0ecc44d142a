import { cn } from "../lib";
import type { PalletCategory } from "../model";
import { CategoryBadge } from "./CategoryBadge";

export type PalletMetaProps = {
  /** Without one (a sale whose pallet is unknown) only the count shows. */
  category?: PalletCategory;
  itemCount: number;
  /** The count at 14 px, as under the build screen's title. */
  large?: boolean;
  /** Merged over the line; a table cell keeps it on one line with whitespace-nowrap. */
  className?: string;
};

/** The line under a pallet's name: its category badge and "N items". */
export function PalletMeta({ category, itemCount, large = false, className }: PalletMetaProps) {
  return (
    <div data-slot="pallet-meta" className={cn("mt-1 flex items-center gap-2", className)}>
      {category !== undefined && <CategoryBadge category={category} />}
      <span className={cn("text-text-muted", large ? "text-sm" : "text-xs")}>{itemCount} items</span>
    </div>
  );
}
PalletMeta.displayName = "PalletMeta";
