import type { ComponentProps, ReactNode } from "react";
import { BorderBeam, SpotlightCard } from "../effects";
import { cn } from "../lib";
import type { GlyphName } from "../model";
import { tones, type Tone } from "../theme";
import { GlyphBox } from "./GlyphBox";
import { Glyph } from "./glyphs";

export type FigureCardProps = Omit<ComponentProps<"div">, "children"> & {
  label: string;
  /** Already formatted text, or a count. */
  value: ReactNode;
  /** Colour of the value; without one it is drawn in the text colour. */
  tone?: Tone;
  /** A small line under the value. */
  subline?: ReactNode;
  /** Shown in a tinted box at the card's right. */
  glyph?: GlyphName;
  /** Colour of the glyph and its box. */
  glyphTone?: Tone;
  /** A rising trend under the figure ("+8% from last period"). */
  trend?: ReactNode;
  /** The running beam that marks the first card of a row. */
  beam?: boolean;
  /** The Dashboard's headline look: a larger value, the zinc greys and a rounder glyph box. */
  headline?: boolean;
};

const looks = {
  summary: { label: "text-text-secondary", value: "text-2xl text-text-primary", subline: "text-text-muted", box: "rounded-lg", beam: 100 },
  headline: { label: "text-zinc-400", value: "text-3xl text-white", subline: "text-zinc-500", box: "rounded-xl", beam: 120 },
};

/** A summary figure on a spotlight card: its label over a large value, with an optional glyph box. */
export function FigureCard({
  label,
  value,
  tone,
  subline,
  glyph,
  glyphTone = "yellow",
  trend,
  beam = false,
  headline = false,
  className,
  ...props
}: FigureCardProps) {
  const look = headline ? looks.headline : looks.summary;
  return (
    <SpotlightCard className={cn("p-6", className)} {...props}>
      <div className="flex items-start justify-between">
        <div>
          <p className={cn("text-sm", look.label)}>{label}</p>
          <p className={cn("mt-1 font-bold", look.value, tone && tones[tone].text)}>{value}</p>
          {subline !== undefined && <p className={cn("mt-2 text-xs", look.subline)}>{subline}</p>}
        </div>
        {glyph !== undefined && <GlyphBox glyph={glyph} tone={glyphTone} className={look.box} />}
      </div>
      {trend !== undefined && (
        <p className="mt-2 flex items-center text-xs text-accent-green">
          <Glyph name="arrow-up-right" className="mr-1 size-3" />
          {trend}
        </p>
      )}
      {beam && <BorderBeam size={look.beam} duration={8} />}
    </SpotlightCard>
  );
}
FigureCard.displayName = "FigureCard";
