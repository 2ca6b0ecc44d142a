import type { ComponentProps } from "react";
import type { BadgeVariant } from "../model";
import { cn } from "../lib";

export type { BadgeVariant };

export type BadgeProps = ComponentProps<"span"> & { variant?: BadgeVariant };

const variantClasses: Record<BadgeVariant, string> = {
  default: "bg-bg-tertiary text-text-secondary border-border",
  success: "bg-accent-green/10 text-accent-green border-accent-green/20",
  warning: "bg-zv-yellow/10 text-zv-yellow border-zv-yellow/20",
  error: "bg-accent-red/10 text-accent-red border-accent-red/20",
  info: "bg-accent-blue/10 text-accent-blue border-accent-blue/20",
  purple: "bg-accent-purple/10 text-accent-purple border-accent-purple/20",
};

export function Badge({ variant = "default", className, ...props }: BadgeProps) {
  return (
    <span
      data-slot="badge"
      className={cn(
        "inline-flex items-center rounded-full border px-2.5 py-0.5 text-xs font-medium whitespace-nowrap",
        variantClasses[variant],
        className,
      )}
      {...props}
    />
  );
}
Badge.displayName = "Badge";
