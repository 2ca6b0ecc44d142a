import { useCallback, useState } from "react";
import type { PalletItem } from "../../../model";

const keys = new WeakMap<PalletItem, string>();

// Its own key beside the id: a freed id given to a new unit must not take over the row still fading out.
export function rowKey(item: PalletItem): string {
  let key = keys.get(item);
  if (key === undefined) {
    key = `${item.id}@${item.addedAt}`;
    keys.set(item, key);
  }
  return key;
}

export type ShownRow = { item: PalletItem; leaving: boolean };

type Leaving = { item: PalletItem; index: number };

/**
 * The rows to draw: the list, plus the rows just taken off it, kept at their place until their fade
 * has played (`settle`). Linear in the list on every change: a full presence diff over a long list
 * costs time quadratic in its length, on every unit scanned.
 */
export function useLeavingRows(items: readonly PalletItem[]): { rows: ShownRow[]; settle: (item: PalletItem) => void } {
  const [previous, setPrevious] = useState(items);
  const [leaving, setLeaving] = useState<readonly Leaving[]>([]);

  let stillLeaving = leaving;
  if (previous !== items) {
    // Adjusting state while rendering: React renders again at once, before anything is drawn.
    const present = new Set(items.map(rowKey));
    const gone: Leaving[] = [];
    previous.forEach((item, index) => {
      if (!present.has(rowKey(item))) gone.push({ item, index });
    });
    stillLeaving = [...leaving.filter((row) => !present.has(rowKey(row.item))), ...gone];
    setPrevious(items);
    if (stillLeaving.length !== leaving.length || gone.length > 0) setLeaving(stillLeaving);
  }

  const settle = useCallback((item: PalletItem) => setLeaving((rows) => rows.filter((row) => row.item !== item)), []);

  const rows: ShownRow[] = items.map((item) => ({ item, leaving: false }));
  for (const row of [...stillLeaving].sort((a, b) => a.index - b.index)) {
    rows.splice(Math.min(row.index, rows.length), 0, { item: row.item, leaving: true });
  }
  return { rows, settle };
}
