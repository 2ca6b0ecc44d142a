import { describe, expect, it } from "vitest";
import type { PalletItem } from "../../../model";
import type { ShownRow } from "./leavingRows";
import { toBlocks } from "./RowBlock";

const unit = (n: number): PalletItem => ({
  id: String(n),
  palletId: "1",
  zvid: `ZV-${n}`,
  title: `Unit ${n}`,
  category: "PHONES",
  grade: "A",
  cost: 1,
  addedAt: "2026-02-08T11:00:00Z",
});
const shown = (items: PalletItem[]): ShownRow[] => items.map((item) => ({ item, leaving: false }));
const blockOf = (blocks: ReturnType<typeof toBlocks>) =>
  new Map(blocks.flatMap((block) => block.rows.map((row) => [row.item, block.key] as const)));

describe("row blocks", () => {
  it("keeps every row in its block when units are put in front or taken off", () => {
    let items = Array.from({ length: 100 }, (_, index) => unit(100 - index));
    const before = blockOf(toBlocks(shown(items)));
    items = [unit(101), ...items.filter((item) => item.id !== "50")];
    const blocks = toBlocks(shown(items));
    const after = blockOf(blocks);
    for (const item of items.slice(1)) expect(after.get(item)).toBe(before.get(item));
    expect(blocks.flatMap((block) => block.rows.map((row) => row.item))).toEqual(items);
    expect(new Set(blocks.map((block) => block.key)).size).toBe(blocks.length);
  });

  it("gives a block met twice a key of its own", () => {
    const [a, b, c] = [unit(1), unit(2), unit(3)];
    toBlocks(shown([a]));
    const fresh = Array.from({ length: 40 }, (_, index) => unit(10 + index));
    toBlocks(shown(fresh));
    const blocks = toBlocks([...shown([b]), ...shown(fresh), { item: a, leaving: true }, ...shown([c])]);
    expect(new Set(blocks.map((block) => block.key)).size).toBe(blocks.length);
  });
});
