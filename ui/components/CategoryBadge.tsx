import type { PalletCategory } from "../model";
import { cn } from "../lib";
import { Badge, type BadgeProps } from "./Badge";

export type CategoryBadgeProps = Omit<BadgeProps, "variant" | "children"> & { category: PalletCategory };

export function CategoryBadge({ category, className, ...props }: CategoryBadgeProps) {
  return (
    // The 10 px text keeps the 16 px line of the other badges, so every badge stands 22 px high.
    <Badge className={cn("text-[10px]/4 uppercase", className)} {...props}>
      {category}
    </Badge>
  );
}
