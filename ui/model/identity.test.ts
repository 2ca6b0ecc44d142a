import { afterEach, describe, expect, it, vi } from "vitest";
import { newId, newTimestamp, toPalletItem } from "./identity";
import type { InventoryItem } from "./records";

const ids = (...values: string[]) => values.map((id) => ({ id }));

describe("newId", () => {
  it.each([
    ["an empty list", ids(), "1"],
    ["five pallets", ids("1", "2", "3", "4", "5"), "6"],
    ["three units", ids("1", "2", "3"), "4"],
    ["two sales", ids("1", "2"), "3"],
    ["three customers", ids("1", "2", "3"), "4"],
    ["a list missing an early record", ids("2", "3", "4"), "5"],
    ["a list whose last record was removed", ids("1", "2", "3", "4"), "5"],
    ["a list whose first record was removed", ids("2", "3", "4", "5"), "6"],
    ["a list with the length-plus-one id in use", ids("1", "3"), "4"],
    ["a list with a run of ids in use", ids("3", "4", "5"), "6"],
    ["ids that are not numbers", ids("a", "b"), "3"],
  ])("%s gives %s", (_name, list, expected) => {
    expect(newId(list)).toBe(expected);
  });

  it("never repeats an id across additions and removals", () => {
    let list = ids("1", "2", "3", "4", "5");
    for (const removed of ["2", "6", "4"]) {
      list = [...list, { id: newId(list) }].filter((record) => record.id !== removed);
      list = [...list, { id: newId(list) }];
      expect(new Set(list.map((record) => record.id)).size).toBe(list.length);
    }
  });
});

describe("newTimestamp", () => {
  afterEach(() => vi.useRealTimers());

  it("is the current instant in UTC with milliseconds", () => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date(Date.UTC(2026, 1, 9, 14, 20, 0, 7)));
    expect(newTimestamp()).toBe("2026-02-09T14:20:00.007Z");
  });
});

describe("toPalletItem", () => {
  const unit: InventoryItem = {
    id: "901",
    zvid: "ZV-2026-001240",
    title: "Sony WH-1000XM5",
    category: "AUDIO",
    grade: "A",
    cost: 120,
    price: 250,
    status: "AVAILABLE",
    addedAt: "2026-01-02T10:00:00Z",
  };
  const onPallet = [
    { id: "1", palletId: "7", zvid: "ZV-1", title: "t", category: "PHONES" as const, grade: "A", cost: 1, addedAt: "2026-01-01T00:00:00Z" },
  ];

  it("copies the unit's fields, takes a new id and the given time", () => {
    expect(toPalletItem(unit, "7", onPallet, "2026-02-09T14:20:00.000Z")).toEqual({
      id: "2",
      palletId: "7",
      zvid: "ZV-2026-001240",
      title: "Sony WH-1000XM5",
      category: "AUDIO",
      grade: "A",
      cost: 120,
      estimatedValue: 250,
      addedAt: "2026-02-09T14:20:00.000Z",
    });
  });

  it("leaves the estimated value absent for a unit without a price", () => {
    const { price: _price, ...withoutPrice } = unit;
    const item = toPalletItem(withoutPrice, "7", [], "2026-02-09T14:20:00.000Z");
    expect(item.id).toBe("1");
    expect("estimatedValue" in item).toBe(false);
  });
});
