import { m } from "motion/react";
import { Glyph } from "../../components";
import { SpotlightCard } from "../../effects";
import { statusDisplay, tint, type StatusCount } from "../../model";
import { fromLeft } from "../../theme";

export function StatusOverview({ rows }: { rows: StatusCount[] }) {
  return (
    <SpotlightCard className="p-6">
      <div className="mb-4 flex items-center gap-2">
        <Glyph name="layers" className="size-5 text-zv-yellow" />
        <h2 className="text-lg font-semibold text-white">Status Overview</h2>
      </div>
      <ul className="space-y-3">
        {rows.map(({ status, count }) => {
          const { glyph, color, label } = statusDisplay[status];
          return (
            <m.li
              key={status}
              data-slot="status-row"
              data-id={status}
              className="flex items-center justify-between"
              {...fromLeft()}
            >
              <div className="flex items-center gap-3">
                <div className="rounded-lg p-2" style={{ backgroundColor: tint(color) }}>
                  <Glyph name={glyph} className="size-4" style={{ color }} />
                </div>
                <span className="text-text-primary">{label}</span>
              </div>
              <span className="font-medium text-text-primary">{count}</span>
            </m.li>
          );
        })}
      </ul>
    </SpotlightCard>
  );
}
