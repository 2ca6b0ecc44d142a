import type { InventoryItem, Pallet, PalletItem } from "../../../model";

// This screen's own samples: the pallet being built, its units, and the record every lookup returns.

const pallet: Pallet = {
  id: "1",
  name: "Mixed Electronics #042",
  category: "MIXED",
  status: "BUILDING",
  itemCount: 3,
  totalCost: 450,
  estimatedValue: 850,
  notes: "High-value electronics lot",
  createdAt: "2026-02-08T10:30:00Z",
  updatedAt: "2026-02-09T14:20:00Z",
};

const items: PalletItem[] = [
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
