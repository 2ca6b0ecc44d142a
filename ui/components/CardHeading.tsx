import type { ReactNode } from "react";
import { cn } from "../lib";
import type { GlyphName } from "../model";
import { CardHeader, CardTitle, type CardTitleProps } from "./Card";
import { Glyph } from "./glyphs";

export type CardHeadingProps = Omit<CardTitleProps, "as" | "children"> & {
  children: ReactNode;
  /** A yellow glyph before the title. */
  glyph?: GlyphName;
  /** The heading level: a card is a section of the page, the level below its title. */
  level?: 2 | 3;
  /** Held at the header's right end, such as a "View all" link. */
  action?: ReactNode;
};

/** A card's header with its title as a heading of the page; the class name and the rest go to the heading. */
export function CardHeading({ children, glyph, level = 2, action, className, ...props }: CardHeadingProps) {
  return (
    <CardHeader>
      <CardTitle as={level === 2 ? "h2" : "h3"} className={cn("flex items-center gap-2", className)} {...props}>
        {glyph !== undefined && <Glyph name={glyph} className="size-5 text-zv-yellow" />}
        {children}
      </CardTitle>
      {action}
    </CardHeader>
  );
}
CardHeading.displayName = "CardHeading";
