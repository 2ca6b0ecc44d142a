import { sampleSource } from "../../lib";
import type { InventoryItem, Pallet, PalletItem } from "../../model";
import { samplePallet, sampleUnitsOnFirstPallet } from "../../samples";

// This screen's own samples: the pallet being built, its units, and the record every lookup returns.

// Sample pallet 1, with the figures of the three units this screen shows on it.
const pallet: Pallet = {
  ...samplePallet("1"),
  itemCount: 3,
  totalCost: 450,
  estimatedValue: 850,
  notes: "High-value electronics lot",
};

const items: PalletItem[] = [
  ...sampleUnitsOnFirstPallet,
  {
    id: "3",
    palletId: "1",
    zvid: "ZV-2026-001240",
    title: "Apple Watch Series 7",
    category: "OTHER",
    grade: "B",
    cost: 50,
    estimatedValue: 80,
    addedAt: "2026-02-08T14:30:00Z",
  },
];

const lookupRecord: InventoryItem = {
  id: "100",
  zvid: "ZV-2026-001250",
  title: "MacBook Air M2 - 256GB",
  category: "LAPTOPS",
  grade: "A",
  cost: 650,
  price: 950,
  status: "AVAILABLE",
  addedAt: "2026-02-01T10:00:00Z",
};

/** Fresh copies, taken each time the screen loads. */
export function sampleBuildPallet(): Pallet {
  return structuredClone(pallet);
}

export function sampleBuildItems(): PalletItem[] {
  return structuredClone(items);
}

export function sampleLookupRecord(): InventoryItem {
  return structuredClone(lookupRecord);
}

/** What each load delivers; no pallet is a pallet that was not found. */
export const screenSamples = sampleSource((): { pallet: Pallet | null; items: PalletItem[] } => ({
  pallet: sampleBuildPallet(),
  items: sampleBuildItems(),
}));
