import type { ReactNode } from "react";
import { CardHeading } from "../../components";
import { SpotlightCard } from "../../effects";
import type { GlyphName } from "../../model";
import { staggered } from "../../theme";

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
    <div className="animate-enter-below" style={staggered(index)}>
      <SpotlightCard className="p-0">
        <CardHeading glyph={glyph}>{title}</CardHeading>
        {children}
        {overlay}
      </SpotlightCard>
    </div>
  );
}
