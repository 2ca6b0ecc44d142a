import type { ReactNode } from "react";
import { Glyph, type GlyphName } from "../../../components";
import { cn } from "../../../lib";
import { BorderBeam, SpotlightCard } from "../../../effects";

export type ReportFigureCardProps = {
  label: string;
  value: string;
  valueClassName: string;
  subline: string;
  glyph: GlyphName;
  /** Colour classes of the icon box: its tinted background and the glyph's colour. */
  iconClassName: string;
  trend?: ReactNode;
  beam?: boolean;
};

/** A summary figure with its icon box and, where given, a trend line. */
export function ReportFigureCard({
  label,
  value,
  valueClassName,
  subline,
  glyph,
  iconClassName,
  trend,
  beam = false,
}: ReportFigureCardProps) {
  return (
    <SpotlightCard className="p-6" data-figure={label}>
      <div className="flex items-start justify-between">
        <div>
          <p className="text-sm text-text-secondary">{label}</p>
          <p className={cn("mt-1 text-2xl font-bold", valueClassName)}>{value}</p>
          <p className="mt-2 text-xs text-text-muted">{subline}</p>
        </div>
        <div className={cn("rounded-lg p-3", iconClassName)}>
          <Glyph name={glyph} className="size-5" />
        </div>
      </div>
      {trend !== undefined && (
        <p className="mt-2 flex items-center text-xs text-accent-green">
          <Glyph name="arrow-up-right" className="mr-1 size-3" />
          {trend}
        </p>
      )}
      {beam && <BorderBeam size={100} duration={8} />}
    </SpotlightCard>
  );
}
