import { describe, expect, it } from "vitest";
import type { PalletItem } from "../../model";
import { listChange, rowKey, shownRows } from "./leavingRows";
import { sampleBuildItems } from "./samples";

const [a, b, c] = sampleBuildItems();
const d: PalletItem = { ...a, id: "unit-d", addedAt: "2026-02-10T09:00:00.000Z" };
const scanned: PalletItem = { ...a, id: "unit-new", addedAt: "2026-02-11T09:00:00.000Z" };
/** The same unit as read again from the samples: a new object under the same key. */
const copy = (item: PalletItem): PalletItem => ({ ...item });
const names = new Map(Object.entries({ a, b, c, d, new: scanned }).map(([name, item]) => [rowKey(item), name]));
const named = (item: PalletItem) => names.get(rowKey(item));

describe("listChange", () => {
  it.each([
    { change: "a scan in front", before: [a, b, c], after: [scanned, a, b, c], joined: ["new"], gone: [] },
    { change: "no change", before: [a, b], after: [a, b], joined: [], gone: [] },
    { change: "one removed", before: [a, b, c], after: [a, c], joined: [], gone: ["b@1"] },
    { change: "several removed", before: [a, b, c, d], after: [b, d], joined: [], gone: ["a@0", "c@2"] },
    { change: "the last removed", before: [a], after: [], joined: [], gone: ["a@0"] },
    { change: "the same units read again", before: [a, b], after: [copy(a), copy(b)], joined: [], gone: [] },
    { change: "another list", before: [a, b], after: [c], joined: ["c"], gone: ["a@0", "b@1"] },
    { change: "a scan and a removal at once", before: [a, b], after: [scanned, a], joined: ["new"], gone: ["b@1"] },
    { change: "the order changed", before: [a, b], after: [b, a], joined: [], gone: [] },
  ])("$change", ({ before, after, joined, gone }) => {
    const result = listChange(before, after);
    expect(result.joined.map(named)).toEqual(joined);
    expect(result.gone.map((row) => `${named(row.item)}@${row.index}`)).toEqual(gone);
  });
});

describe("shownRows", () => {
  // What the rows must read as: the list with each leaving row spliced back at its old place, in order of those places.
  const spliced = (items: PalletItem[], leaving: { item: PalletItem; index: number }[]) => {
    const rows = items.map((item) => ({ item, leaving: false }));
    for (const row of [...leaving].sort((x, y) => x.index - y.index)) rows.splice(Math.min(row.index, rows.length), 0, { item: row.item, leaving: true });
    return rows.map((row) => `${named(row.item)}${row.leaving ? " leaving" : ""}`);
  };

  it.each([
    { case: "no row leaving", items: [a, b], leaving: [] },
    { case: "one leaving in the middle", items: [a, c], leaving: [{ item: b, index: 1 }] },
    { case: "one leaving past the end", items: [a], leaving: [{ item: d, index: 5 }] },
    { case: "two leaving at the front and past the end", items: [b, c], leaving: [{ item: d, index: 9 }, { item: a, index: 0 }] },
    { case: "two leaving at the same place", items: [c], leaving: [{ item: a, index: 0 }, { item: b, index: 0 }] },
    { case: "every row leaving", items: [], leaving: [{ item: a, index: 0 }, { item: b, index: 1 }] },
  ])("$case", ({ items, leaving }) => {
    const rows = shownRows(items, leaving, new Set([rowKey(a)]));
    const read = Array.from({ length: rows.count }, (_, index) => rows.rowAt(index));
    expect(read.map((row) => `${named(row.item)}${row.leaving ? " leaving" : ""}`)).toEqual(spliced(items, leaving));
    expect(Array.from({ length: rows.count }, (_, index) => rows.keyAt(index))).toEqual(read.map((row) => rowKey(row.item)));
    // Only a drawn row of the list plays the entrance, never one on its way out.
    expect(read.map((row) => row.entering)).toEqual(read.map((row) => row.item === a && !row.leaving));
  });
});
