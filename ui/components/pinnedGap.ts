import { useLayoutEffect, type RefObject } from "react";

/** Room left empty before a column (its index) so that it starts at the holder's edge. */
export type PinnedGap = { column: number; width: number };

/** A table's widths without any gap, in px from its left edge. */
export type TableWidths = {
  /** Where each column before the pinned one ends. */
  ends: number[];
  pinnedWidth: number;
  tableWidth: number;
  /** The holder's inner width. */
  room: number;
};

const slack = 0.5;

/**
 * The gap that keeps a table wider than its holder from showing a cell cut by its pinned column at
 * rest: the first column that would reach under the pinned one starts at the holder's edge. None
 * when the table fits, or when not even its first column fits beside the pinned one.
 */
export function pinnedGap({ ends, pinnedWidth, tableWidth, room }: TableWidths): PinnedGap | null {
  if (tableWidth <= room + slack) return null;
  const fitting = ends.filter((end) => end <= room - pinnedWidth + slack).length;
  return fitting > 0 ? { column: fitting, width: room - ends[fitting - 1] } : null;
}

/**
 * Keeps the pinnedGap of the table in the holder as the holder, the table and its rows change: the
 * columns from the gap's on scroll in beneath the pinned column. A table whose last column is not
 * pinned is left alone.
 */
export function usePinnedGap(holderRef: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    const holder = holderRef.current;
    const table = holder?.querySelector("table");
    if (!holder || !table || typeof ResizeObserver === "undefined") return;
    let applied: PinnedGap | null = null;
    let frame = 0;

    // Every row with a cell in each column (a spacer row spanning them all has none to move).
    const paint = (gap: PinnedGap | null, columns: number) => {
      for (const row of Array.from(table.rows)) {
        if (row.cells.length !== columns) continue;
        Array.from(row.cells).forEach((cell, index) => {
          const padding = gap && index === gap.column ? `calc(1rem + ${gap.width}px)` : "";
          if (cell.style.paddingLeft !== padding) cell.style.paddingLeft = padding;
        });
      }
    };

    const measure = () => {
      frame = 0;
      const heads = Array.from(table.tHead?.rows[0]?.cells ?? []);
      const pinned = heads.length - 1;
      let next: PinnedGap | null = null;
      if (pinned > 0 && heads[pinned].hasAttribute("data-pinned")) {
        // Measured with the gap in place, taken out again; the pinned column stands where it is held.
        const box = table.getBoundingClientRect();
        const moved = applied?.width ?? 0;
        next = pinnedGap({
          ends: heads
            .slice(0, pinned)
            .map((cell, index) => cell.getBoundingClientRect().right - box.left - (applied && index >= applied.column ? moved : 0)),
          pinnedWidth: heads[pinned].getBoundingClientRect().width,
          tableWidth: box.width - moved,
          room: holder.clientWidth,
        });
      }
      if (next && applied && next.column === applied.column && Math.abs(next.width - applied.width) < slack) next = applied;
      applied = next;
      paint(applied, heads.length);
    };
    const schedule = () => {
      if (frame === 0) frame = requestAnimationFrame(measure);
    };

    const resized = new ResizeObserver(schedule);
    resized.observe(holder);
    resized.observe(table);
    // Rows drawn anew (a list filtered, a unit added, the rows a long list draws as it scrolls).
    const changed = new MutationObserver(schedule);
    changed.observe(table, { childList: true, subtree: true });
    return () => {
      resized.disconnect();
      changed.disconnect();
      cancelAnimationFrame(frame);
    };
  }, [holderRef]);
}
