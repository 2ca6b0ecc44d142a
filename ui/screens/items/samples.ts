import { sampleSource } from "../../lib";
import type { PalletItem } from "../../model";
import { samplePallet, sampleUnitsOnFirstPallet } from "../../samples";

/** The units on pallets that this screen lists, each carrying a copy of its pallet. */
export const sampleItems: readonly PalletItem[] = [
  ...sampleUnitsOnFirstPallet.map((unit) => ({ ...unit, pallet: samplePallet("1") })),
  {
    id: "3",
    palletId: "2",
    zvid: "ZV-2026-001240",
    title: "iPhone 14 Pro Max - 512GB",
    category: "PHONES",
    grade: "A",
    cost: 450,
    estimatedValue: 750,
    addedAt: "2026-02-05T09:30:00Z",
    pallet: samplePallet("2"),
  },
  {
    id: "4",
    palletId: "3",
    zvid: "ZV-2026-001300",
    title: "PlayStation 5 Console",
    category: "GAMING",
    grade: "B",
    cost: 300,
    estimatedValue: 420,
    addedAt: "2026-02-01T11:30:00Z",
    pallet: samplePallet("3"),
  },
  {
    id: "5",
    palletId: "4",
    zvid: "ZV-2026-001350",
    title: 'MacBook Pro 14" M3 Pro',
    category: "LAPTOPS",
    grade: "A",
    cost: 1200,
    estimatedValue: 1800,
    addedAt: "2026-01-28T14:30:00Z",
    pallet: samplePallet("4"),
  },
  {
    id: "6",
    palletId: "5",
    zvid: "ZV-2026-001400",
    title: 'Samsung 65" QLED TV',
    category: "TVS",
    grade: "B",
    cost: 800,
    estimatedValue: 1200,
    addedAt: "2026-02-07T08:30:00Z",
    pallet: samplePallet("5"),
  },
];

export const screenSamples = sampleSource(() => ({ items: structuredClone([...sampleItems]) }));
