import type { Dispatch } from "react";
import { cn } from "../../lib";
import { BorderBeam } from "../../effects";
import { palletStatuses, statusDisplay, type PalletStatus } from "../../model";
import type { PalletsAction, StatusFilter } from "./state";

/** One counter per status over the whole list; pressing one filters by its status. */
export function StatusTiles({
  counts,
  statusFilter,
  dispatch,
}: {
  counts: Record<PalletStatus, number>;
  statusFilter: StatusFilter;
  dispatch: Dispatch<PalletsAction>;
}) {
  return (
    <div className="grid grid-cols-2 gap-4 md:grid-cols-5">
      {palletStatuses.map((status) => {
        const selected = status === statusFilter;
        return (
          <button
            key={status}
            type="button"
            aria-pressed={selected}
            data-slot="status-tile"
            data-id={status}
            className={cn(
              "relative overflow-hidden rounded-lg border p-4 text-left transition-colors duration-150",
              selected ? "border-zv-yellow bg-zv-yellow/10" : "border-border bg-bg-card hover:border-zv-yellow/30",
            )}
            onClick={() => dispatch({ type: "tilePressed", status })}
          >
            <span className="block text-2xl font-bold text-text-primary">{counts[status]}</span>{" "}
            <span className="block text-xs text-text-secondary">{statusDisplay[status].label}</span>
            {selected && <BorderBeam size={80} duration={6} />}
          </button>
        );
      })}
    </div>
  );
}
