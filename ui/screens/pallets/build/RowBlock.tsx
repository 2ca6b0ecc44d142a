import { memo } from "react";
import type { PalletItem } from "../../../model";
import { ItemRow } from "./ItemRow";
import { rowKey, type ShownRow } from "./leavingRows";

/** Rows per block: a new unit renders one block of rows, and only compares the others. */
const BLOCK_SIZE = 32;

export type Block = { key: string; rows: ShownRow[] };

// Each item joins a block once, in the order it is first drawn (oldest first), and stays in it: a
// new unit or a removal never moves another row to another block, where it would mount again.
const order = new WeakMap<PalletItem, number>();
let drawn = 0;

export function toBlocks(rows: readonly ShownRow[]): Block[] {
  const blocks: Block[] = [];
  let current = -1;
  const used = new Set<string>();
  for (let index = rows.length - 1; index >= 0; index -= 1) {
    const row = rows[index];
    let place = order.get(row.item);
    if (place === undefined) {
      place = drawn++;
      order.set(row.item, place);
    }
    const block = Math.floor(place / BLOCK_SIZE);
    if (block === current) {
      blocks[0].rows.unshift(row);
      continue;
    }
    // A block met twice (old rows still fading among reloaded ones) takes a second key.
    let key = String(block);
    while (used.has(key)) key += "+";
    used.add(key);
    current = block;
    blocks.unshift({ key, rows: [row] });
  }
  return blocks;
}

type RowBlockProps = {
  rows: ShownRow[];
  readOnly: boolean;
  onAskRemove: (item: PalletItem) => void;
  onLeft: (item: PalletItem) => void;
};

const sameRows = (a: RowBlockProps, b: RowBlockProps) =>
  a.readOnly === b.readOnly &&
  a.onAskRemove === b.onAskRemove &&
  a.onLeft === b.onLeft &&
  a.rows.length === b.rows.length &&
  a.rows.every((row, index) => row.item === b.rows[index].item && row.leaving === b.rows[index].leaving);

export const RowBlock = memo(function RowBlock({ rows, readOnly, onAskRemove, onLeft }: RowBlockProps) {
  return rows.map(({ item, leaving }) => (
    <ItemRow
      key={rowKey(item)}
      item={item}
      readOnly={readOnly}
      leaving={leaving}
      onAskRemove={onAskRemove}
      onLeft={onLeft}
    />
  ));
}, sameRows);
