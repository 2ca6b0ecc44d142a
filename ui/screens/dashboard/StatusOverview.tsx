import { CardHeading, GlyphBox } from "../../components";
import { SpotlightCard } from "../../effects";
import { statusDisplay, type StatusCount } from "../../model";

export function StatusOverview({ rows }: { rows: StatusCount[] }) {
  return (
    <SpotlightCard className="p-6">
      <CardHeading glyph="layers" className="text-white">
        Status Overview
      </CardHeading>
      <ul role="list" className="space-y-3">
        {rows.map(({ status, count }) => {
          const { glyph, color, label } = statusDisplay[status];
          return (
            <li key={status} data-slot="status-row" data-id={status} className="flex animate-enter-left items-center justify-between">
              <div className="flex items-center gap-3">
                <GlyphBox glyph={glyph} color={color} size="sm" className="p-2" />
                <span className="text-text-primary">{label}</span>
              </div>
              <span className="font-medium text-text-primary">{count}</span>
            </li>
          );
        })}
      </ul>
    </SpotlightCard>
  );
}
