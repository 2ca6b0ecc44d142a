import { statusDisplay, type PalletStatus } from "../model";
import { Badge, type BadgeProps } from "./Badge";

export type StatusBadgeProps = Omit<BadgeProps, "variant" | "children"> & { status: PalletStatus };

export function StatusBadge({ status, ...props }: StatusBadgeProps) {
  const { label, badgeVariant } = statusDisplay[status];
  return (
    <Badge variant={badgeVariant} {...props}>
      {label}
    </Badge>
  );
}
