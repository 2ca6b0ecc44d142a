import type { PalletItem } from "../model";

/**
 * The two units on sample pallet 1 that both the build screen and the items list show. Screens
 * take fresh copies when their load fires.
 */
export const sampleUnitsOnFirstPallet: readonly PalletItem[] = [
  {
    id: "1",
    palletId: "1",
    zvid: "ZV-2026-001234",
    title: "iPhone 13 Pro - 256GB - Graphite",
    category: "PHONES",
    grade: "B",
    cost: 250,
    estimatedValue: 450,
    addedAt: "2026-02-08T11:00:00Z",
  },
  {
    id: "2",
    palletId: "1",
    zvid: "ZV-2026-001235",
    title: "Samsung Galaxy S22 Ultra",
    category: "PHONES",
    grade: "A",
    cost: 150,
    estimatedValue: 320,
    addedAt: "2026-02-08T11:15:00Z",
  },
];
