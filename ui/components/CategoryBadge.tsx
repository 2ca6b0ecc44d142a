import type { PalletCategory } from "../model";
import { cn } from "./cn";
import { Badge, type BadgeProps } from "./Badge";

export type CategoryBadgeProps = Omit<BadgeProps, "variant" | "children"> & { category: PalletCategory };

export function CategoryBadge({ category, className, ...props }: CategoryBadgeProps) {
  return (
    <Badge className={cn("text-[10px] uppercase", className)} {...props}>
      {category}
    </Badge>
  );
}
