import { describe, expect, it } from "vitest";
import type { PalletItem } from "../../model";
import { samplePallet } from "../../samples";
import { sampleItems } from "./samples";
import {
  filteredItems,
  initialState,
  itemTotals,
  palletOptions,
  reduce,
  type ItemsAction,
} from "./state";

const loaded = reduce(initialState, { type: "loaded", items: structuredClone([...sampleItems]) });
const run = (...actions: ItemsAction[]) => actions.reduce(reduce, loaded);
const ids = (...actions: ItemsAction[]) => filteredItems(run(...actions)).map((item) => item.id);

describe("summary figures", () => {
  it("are those of the whole sample list", () => {
    expect(itemTotals(loaded.items)).toEqual({ totalItems: 6, totalCost: 3150, totalValue: 4940, uniquePallets: 5 });
  });

  it("count an absent value as 0 and each pallet once", () => {
    const items: PalletItem[] = [
      { ...sampleItems[0], estimatedValue: undefined },
      { ...sampleItems[1] },
      { ...sampleItems[3], palletId: "1" },
    ];
    expect(itemTotals(items)).toEqual({ totalItems: 3, totalCost: 700, totalValue: 740, uniquePallets: 1 });
    expect(itemTotals([])).toEqual({ totalItems: 0, totalCost: 0, totalValue: 0, uniquePallets: 0 });
  });
});

describe("pallet options", () => {
  it("follow first occurrence with the sample", () => {
    expect(palletOptions(loaded.items)).toEqual([
      { value: "1", label: "Mixed Electronics #042" },
      { value: "2", label: "Premium Phones #015" },
      { value: "3", label: "Gaming Lot #008" },
      { value: "4", label: "Laptop Bundle #022" },
      { value: "5", label: "TV Lot #003" },
    ]);
  });

  it("take the label of the last item on a pallet and skip items without one", () => {
    const renamed = { ...samplePallet("1"), name: "Renamed" };
    const items: PalletItem[] = [
      sampleItems[0],
      sampleItems[3],
      { ...sampleItems[1], pallet: renamed },
      { ...sampleItems[5], pallet: undefined },
    ];
    expect(palletOptions(items)).toEqual([
      { value: "1", label: "Renamed" },
      { value: "3", label: "Gaming Lot #008" },
    ]);
  });
});

describe("filtering", () => {
  it.each<[string, ItemsAction[], string[]]>([
    ["nothing set", [], ["1", "2", "3", "4", "5", "6"]],
    ["part of every ZVID", [{ type: "searchChanged", search: "001" }], ["1", "2", "3", "4", "5", "6"]],
    ["a whole ZVID in lower case", [{ type: "searchChanged", search: "zv-2026-001300" }], ["4"]],
    ["a title word in any case", [{ type: "searchChanged", search: "SaMsUnG" }], ["2", "6"]],
    ["a text matching nothing", [{ type: "searchChanged", search: "nothing" }], []],
    ["a pallet name is not searched", [{ type: "searchChanged", search: "Gaming Lot" }], []],
    ["the item's own category", [{ type: "categoryFilterChanged", category: "PHONES" }], ["1", "2", "3"]],
    ["a category only pallets have", [{ type: "categoryFilterChanged", category: "MIXED" }], []],
    ["a pallet", [{ type: "palletFilterChanged", palletId: "1" }], ["1", "2"]],
    [
      "a pallet and a category it does not hold",
      [{ type: "palletFilterChanged", palletId: "1" }, { type: "categoryFilterChanged", category: "GAMING" }],
      [],
    ],
    [
      "search, category and pallet together",
      [
        { type: "searchChanged", search: "iphone" },
        { type: "categoryFilterChanged", category: "PHONES" },
        { type: "palletFilterChanged", palletId: "2" },
      ],
      ["3"],
    ],
  ])("%s", (_case, actions, expected) => {
    expect(ids(...actions)).toEqual(expected);
  });
});
