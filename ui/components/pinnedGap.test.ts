import { describe, expect, test } from "vitest";
import { pinnedGap, type TableWidths } from "./pinnedGap";

// The Build table's columns at the smallest window: ZVID .. Est. Value, Added, then the pinned trash.
const build = { ends: [150, 241, 337, 408, 491, 586, 760], pinnedWidth: 56, tableWidth: 816 };

const cases: [string, TableWidths, ReturnType<typeof pinnedGap>][] = [
  ["a table that fits its holder takes no gap", { ...build, room: 840 }, null],
  ["one within half a pixel of its holder fits", { ...build, room: 815.6 }, null],
  // 716 - 56 leaves 660: Added (to 760) would reach under the trash column, so it starts at 716.
  ["the column that would reach under the pinned one starts at the holder's edge", { ...build, room: 716 }, { column: 6, width: 130 }],
  ["a column ending right at the pinned column's edge stays", { ...build, room: 642 }, { column: 6, width: 56 }],
  ["the narrower the holder, the earlier the gap", { ...build, room: 486 }, { column: 4, width: 78 }],
  ["not even the first column beside the pinned one: no gap, the cells pass beneath", { ...build, room: 180 }, null],
];

describe("pinnedGap", () => {
  test.each(cases)("%s", (_, widths, gap) => {
    expect(pinnedGap(widths)).toEqual(gap);
  });
});
