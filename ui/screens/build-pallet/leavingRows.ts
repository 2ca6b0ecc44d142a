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

/** The rows to draw, read place by place: the virtualiser asks for every place, so nothing is built per row. */
export type ShownRows = {
  count: number;
  keyAt: (index: number) => string;
  rowAt: (index: number) => ShownRow;
};

type Leaving = { item: PalletItem; index: number };

/** What one change of the list did: the items that joined it, and those that left it, with their old places. */
export type ListChange = { joined: readonly PalletItem[]; gone: readonly Leaving[] };

/**
 * A scan puts units in front and a removal takes some out, the rest keeping their order: both are
 * seen by walking the two lists, with nothing built of their length. Any other change is compared by key.
 */
export function listChange(before: readonly PalletItem[], after: readonly PalletItem[]): ListChange {
  const added = after.length - before.length;
  if (added >= 0 && before.every((item, index) => after[added + index] === item)) return { joined: after.slice(0, added), gone: [] };
  if (added < 0) {
    const gone: Leaving[] = [];
    let kept = 0;
    before.forEach((item, index) => {
      if (kept < after.length && after[kept] === item) kept += 1;
      else gone.push({ item, index });
    });
    if (kept === after.length) return { joined: [], gone };
  }
  const present = new Set(after.map(rowKey));
  const known = new Set(before.map(rowKey));
  return {
    joined: after.filter((item) => !known.has(rowKey(item))),
    gone: before.flatMap((item, index) => (present.has(rowKey(item)) ? [] : [{ item, index }])),
  };
}

/** The list with each leaving row put back at its old place, in the order of those places. */
export function shownRows(items: readonly PalletItem[], leaving: readonly Leaving[], entering: ReadonlySet<string>): ShownRows {
  const places: { at: number; item: PalletItem }[] = [];
  for (const row of [...leaving].sort((a, b) => a.index - b.index)) {
    const at = Math.min(row.index, items.length + places.length);
    for (const place of places) if (place.at >= at) place.at += 1;
    places.push({ at, item: row.item });
  }
  const itemAt = (index: number): { item: PalletItem; leaving: boolean } => {
    let earlier = 0;
    for (const place of places) {
      if (place.at === index) return { item: place.item, leaving: true };
      if (place.at < index) earlier += 1;
    }
    return { item: items[index - earlier], leaving: false };
  };
  return {
    count: items.length + places.length,
    keyAt: (index) => rowKey(places.length === 0 ? items[index] : itemAt(index).item),
    rowAt: (index) => {
      const { item, leaving } = itemAt(index);
      return { item, leaving, entering: !leaving && entering.has(rowKey(item)) };
    },
  };
}

/**
 * The rows to draw: the list, plus the rows just taken off it, kept at their place until their fade
 * has played (`settle`). A change costs a walk over the list and nothing more: a unit scanned onto a
 * long pallet builds no set or row of its length.
 */
export function useLeavingRows(items: readonly PalletItem[]): { rows: ShownRows; settle: (item: PalletItem) => void } {
  const [previous, setPrevious] = useState(items);
  const [leaving, setLeaving] = useState<readonly Leaving[]>([]);
  const [entering, setEntering] = useState<ReadonlySet<string>>(() => new Set(items.map(rowKey)));

  let stillLeaving = leaving;
  if (previous !== items) {
    // Adjusting state while rendering: React renders again at once, before anything is drawn.
    const { joined, gone } = listChange(previous, items);
    const joinedKeys = new Set(joined.map(rowKey));
    setEntering(joinedKeys);
    // A leaving row whose unit is back is drawn as the new row instead.
    stillLeaving = [...leaving.filter((row) => !joinedKeys.has(rowKey(row.item))), ...gone];
    setPrevious(items);
    if (stillLeaving.length !== leaving.length || gone.length > 0) setLeaving(stillLeaving);
  }

  const settle = useCallback((item: PalletItem) => setLeaving((rows) => rows.filter((row) => row.item !== item)), []);

  const rows = useMemo(() => shownRows(items, stillLeaving, entering), [items, stillLeaving, entering]);
  return { rows, settle };
}
