import type { InventoryItem, PalletItem } from "./records";

/**
 * Identifier for a record joining `list`: its length plus one. After a removal that number can
 * still be in use, so the next free number is taken instead and two records never share one.
 */
export function newId(list: readonly { id: string }[]): string {
  // A walk per candidate instead of a set of every id: the first candidate is nearly always free,
  // and a unit scanned onto a long pallet then builds nothing of the pallet's length.
  const taken = (id: string) => list.some((record) => record.id === id);
  let candidate = list.length + 1;
  while (taken(String(candidate))) candidate += 1;
  return String(candidate);
}

/** The current instant as ISO-8601 UTC text with milliseconds. */
export function newTimestamp(): string {
  return new Date().toISOString();
}

/** A looked-up unit as it is placed, at the instant `addedAt`, on a pallet that already holds `units`. */
export function toPalletItem(
  unit: InventoryItem,
  palletId: string,
  units: readonly PalletItem[],
  addedAt: string,
): PalletItem {
  const item: PalletItem = {
    id: newId(units),
    palletId,
    zvid: unit.zvid,
    title: unit.title,
    category: unit.category,
    grade: unit.grade,
    cost: unit.cost,
    addedAt,
  };
  if (unit.price !== undefined) item.estimatedValue = unit.price;
  return item;
}
