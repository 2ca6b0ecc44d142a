import type { ComponentProps } from "react";
import { cn } from "../lib";
import { tint, type GlyphName } from "../model";
import { tones, type Tone } from "../theme";
import { Glyph } from "./glyphs";

export type GlyphBoxProps = Omit<ComponentProps<"div">, "children" | "color"> & {
  glyph: GlyphName;
  /** The theme's tone of the glyph, on the same tone at 10 %. */
  tone?: Tone;
  /** A colour from a display table (a status's), on its tint; in place of the tone. */
  color?: string;
  /** The glyph: 16, 20 or 24 px. */
  size?: "sm" | "md" | "lg";
};

const sizes = { sm: "size-4", md: "size-5", lg: "size-6" };

/** A glyph on a tinted box, 12 px around it and 8 px corners unless the class name says otherwise. */
export function GlyphBox({ glyph, tone = "yellow", color, size = "md", className, style, ...props }: GlyphBoxProps) {
  return (
    <div
      data-slot="glyph-box"
      className={cn("rounded-lg p-3", color === undefined && tones[tone].box, className)}
      style={color === undefined ? style : { backgroundColor: tint(color), color, ...style }}
      {...props}
    >
      <Glyph name={glyph} className={sizes[size]} />
    </div>
  );
}
GlyphBox.displayName = "GlyphBox";
