import { useLayoutEffect, type RefObject } from "react";

type Gap = { column: number; width: number };

const slack = 0.5;

/**
 * Keeps a table wider than its holder from showing a cell cut by its pinned actions column at rest:
 * the first column that would reach under the pinned one starts, with the columns after it, beyond
 * the holder's edge, and the space before it stays empty. Scrolling sideways brings them in beneath
 * the pinned column. A table that fits its holder, or without a pinned last column, is left alone.
 */
export function usePinnedGap(holderRef: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    const holder = holderRef.current;
    const table = holder?.querySelector("table");
    if (!holder || !table || typeof ResizeObserver === "undefined") return;
    let applied: Gap | null = null;
    let frame = 0;

    // Every row with a cell in each column (a spacer row spanning them all has none to move).
    const paint = (gap: Gap | null, columns: number) => {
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
      let next: Gap | null = null;
      if (pinned > 0 && heads[pinned].hasAttribute("data-pinned")) {
        // Where the table and each column before the pinned one would end without the gap (the
        // pinned column itself stands where it is held, not where it ends).
        const box = table.getBoundingClientRect();
        const moved = applied?.width ?? 0;
        const ends = heads.slice(0, pinned).map((cell, index) => {
          return cell.getBoundingClientRect().right - box.left - (applied && index >= applied.column ? moved : 0);
        });
        const room = holder.clientWidth;
        const edge = room - heads[pinned].getBoundingClientRect().width;
        const fitting = ends.filter((end) => end <= edge + slack).length;
        if (box.width - moved > room + slack && fitting > 0) next = { column: fitting, width: room - ends[fitting - 1] };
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
