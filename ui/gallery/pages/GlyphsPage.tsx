import { Glyph, glyphs } from "../../components";
import type { GlyphName } from "../../model";
import { GallerySection } from "../GallerySection";

const names = Object.keys(glyphs) as GlyphName[];

export function GlyphsPage() {
  return (
    <GallerySection id="glyphs" title="Glyphs">
      <ul className="grid grid-cols-5 gap-4">
        {names.map((name) => (
          <li key={name} className="flex items-center gap-3 text-sm text-text-secondary">
            <Glyph name={name} className="size-6 text-text-primary" />
            {name}
          </li>
        ))}
      </ul>
    </GallerySection>
  );
}
