import { Glyph, type GlyphName } from "../../../components";
import { BorderBeam, SpotlightCard } from "../../../effects";

export type StatCardProps = {
  title: string;
  /** Already formatted text, or a count. */
  value: string | number;
  subtitle: string;
  glyph: GlyphName;
  /** Marks the card with the running beam. */
  active?: boolean;
};

/** A headline figure of the dashboard. */
export function StatCard({ title, value, subtitle, glyph, active = false }: StatCardProps) {
  return (
    <SpotlightCard className="p-6" data-stat-card={title}>
      <div className="flex items-start justify-between">
        <div>
          <p className="mb-1 text-sm text-zinc-400">{title}</p>
          <p className="text-3xl font-bold text-white">{value}</p>
          <p className="mt-2 text-xs text-zinc-500">{subtitle}</p>
        </div>
        <div className="rounded-xl bg-zv-yellow/10 p-3">
          <Glyph name={glyph} className="size-5 text-zv-yellow" />
        </div>
      </div>
      {active && <BorderBeam size={120} duration={8} />}
    </SpotlightCard>
  );
}
