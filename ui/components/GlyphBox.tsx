import type { ComponentProps } from "react";
import { cn, type Tone } from "../lib";
import { tint } from "../model";
import { Glyph, type GlyphName } from "./glyphs";

export type GlyphBoxProps = Omit<ComponentProps<"div">, "children" | "color"> & {
  glyph: GlyphName;
  /** The theme's tone of the glyph, on the same tone at 10 %. */
  tone?: Tone;
  /** A colour from a display table (a status's), on its tint; in place of the tone. */
  color?: string;
  /** The glyph: 16, 20 or 24 px. */
  size?: "sm" | "md" | "lg";
};

const tones: Record<Tone, string> = {
  yellow: "bg-zv-yellow/10 text-zv-yellow",
  green: "bg-accent-green/10 text-accent-green",
  blue: "bg-accent-blue/10 text-accent-blue",
  purple: "bg-accent-purple/10 text-accent-purple",
  orange: "bg-accent-orange/10 text-accent-orange",
  red: "bg-accent-red/10 text-accent-red",
};

const sizes = { sm: "size-4", md: "size-5", lg: "size-6" };

/** A glyph on a tinted box, 12 px around it and 8 px corners unless the class name says otherwise. */
export function GlyphBox({ glyph, tone = "yellow", color, size = "md", className, style, ...props }: GlyphBoxProps) {
  return (
    <div
      data-slot="glyph-box"
      className={cn("rounded-lg p-3", color === undefined && tones[tone], className)}
      style={color === undefined ? style : { backgroundColor: tint(color), color, ...style }}
      {...props}
    >
      <Glyph name={glyph} className={sizes[size]} />
    </div>
  );
}
GlyphBox.displayName = "GlyphBox";
