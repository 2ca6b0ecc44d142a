import { useCallback, useMemo, useState } from "react";
import type { PalletItem } from "../../model";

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

/** `entering`: the row joined with the last change of the list (or is one of the first) and plays its entrance. */
export type ShownRow = { item: PalletItem; leaving: boolean; entering: boolean };

type Leaving = { item: PalletItem; index: number };

/**
 * The rows to draw: the list, plus the rows just taken off it, kept at their place until their fade
 * has played (`settle`). Linear in the list on every change: a full presence diff over a long list
 * costs time quadratic in its length, on every unit scanned.
 */
export function useLeavingRows(items: readonly PalletItem[]): { rows: ShownRow[]; settle: (item: PalletItem) => void } {
  const [previous, setPrevious] = useState(items);
  const [leaving, setLeaving] = useState<readonly Leaving[]>([]);
  const [entering, setEntering] = useState<ReadonlySet<string>>(() => new Set(items.map(rowKey)));

  let stillLeaving = leaving;
  if (previous !== items) {
    // Adjusting state while rendering: React renders again at once, before anything is drawn.
    const present = new Set(items.map(rowKey));
    const before = new Set(previous.map(rowKey));
    setEntering(new Set([...present].filter((key) => !before.has(key))));
    const gone: Leaving[] = [];
    previous.forEach((item, index) => {
      if (!present.has(rowKey(item))) gone.push({ item, index });
    });
    stillLeaving = [...leaving.filter((row) => !present.has(rowKey(row.item))), ...gone];
    setPrevious(items);
    if (stillLeaving.length !== leaving.length || gone.length > 0) setLeaving(stillLeaving);
  }

  const settle = useCallback((item: PalletItem) => setLeaving((rows) => rows.filter((row) => row.item !== item)), []);

  const rows = useMemo(() => {
    const shown: ShownRow[] = items.map((item) => ({ item, leaving: false, entering: entering.has(rowKey(item)) }));
    for (const row of [...stillLeaving].sort((a, b) => a.index - b.index)) {
      shown.splice(Math.min(row.index, shown.length), 0, { item: row.item, leaving: true, entering: false });
    }
    return shown;
  }, [items, stillLeaving, entering]);
  return { rows, settle };
}
