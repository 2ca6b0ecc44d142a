import { m } from "motion/react";
import type { ReactNode } from "react";
import { CardHeader, CardTitle, Glyph, type GlyphName } from "../../../components";
import { SpotlightCard } from "../../../effects";
import { stagger } from "../../../theme";

export type SettingsSectionProps = {
  title: string;
  glyph?: GlyphName;
  /** Position in the stack: each section enters 0.1 s after the one above it. */
  index: number;
  /** Decorations laid over the card, such as a beam. */
  overlay?: ReactNode;
  children: ReactNode;
};

export function SettingsSection({ title, glyph, index, overlay, children }: SettingsSectionProps) {
  return (
    <m.div
      initial={{ opacity: 0, y: 20 }}
      animate={{ opacity: 1, y: 0 }}
      transition={stagger(index)}
    >
      <SpotlightCard className="p-0">
        <CardHeader>
          {/* A section of the page: the level below its title. */}
          <CardTitle aria-level={2} className="flex items-center gap-2">
            {glyph !== undefined && <Glyph name={glyph} className="size-5 text-zv-yellow" />}
            {title}
          </CardTitle>
        </CardHeader>
        {children}
        {overlay}
      </SpotlightCard>
    </m.div>
  );
}
