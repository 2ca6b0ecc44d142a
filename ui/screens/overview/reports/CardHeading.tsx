import { CardHeader, CardTitle, Glyph, type GlyphName } from "../../../components";

/** A card's header: its title led by a yellow glyph. */
export function CardHeading({ glyph, children }: { glyph: GlyphName; children: string }) {
  return (
    <CardHeader>
      {/* A section of the page: the level below its title. */}
      <CardTitle aria-level={2} className="flex items-center gap-2">
        <Glyph name={glyph} className="size-5 text-zv-yellow" />
        {children}
      </CardTitle>
    </CardHeader>
  );
}
