import type { ReactNode } from "react";
import { cn } from "../lib";
import { BorderBeam } from "./BorderBeam";
import { SpotlightCard } from "./SpotlightCard";

export type FigureCardProps = {
  label: ReactNode;
  value: ReactNode;
  /** Colour (and other style) of the value. */
  valueClassName?: string;
  /** The beam of the first card of a summary row. */
  beam?: boolean;
  className?: string;
};

/** A summary figure: a spotlight card with a label over a large value. */
export function FigureCard({ label, value, valueClassName, beam = false, className }: FigureCardProps) {
  return (
    <SpotlightCard className={cn("p-6", className)}>
      <p className="text-sm text-text-secondary">{label}</p>
      <p className={cn("mt-1 text-2xl font-bold text-text-primary", valueClassName)}>{value}</p>
      {beam && <BorderBeam size={100} duration={8} />}
    </SpotlightCard>
  );
}
