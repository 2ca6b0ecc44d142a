import type { Pallet } from "../model";

/**
 * The five sample pallets. The Pallets screen lists them; Items, the Dashboard and Sales carry
 * copies of them. Screens take fresh copies (structuredClone) when their load fires.
 */
export const samplePallets: readonly Pallet[] = [
  {
    id: "1",
    name: "Mixed Electronics #042",
    category: "MIXED",
    status: "BUILDING",
    itemCount: 12,
    totalCost: 850,
    estimatedValue: 1500,
    createdAt: "2026-02-08T10:30:00Z",
    updatedAt: "2026-02-09T14:20:00Z",
  },
  {
    id: "2",
    name: "Premium Phones #015",
    category: "PHONES",
    status: "LISTED",
    itemCount: 25,
    totalCost: 2200,
    estimatedValue: 4500,
    listPrice: 3800,
    createdAt: "2026-02-05T09:15:00Z",
    updatedAt: "2026-02-07T16:45:00Z",
  },
  {
    id: "3",
    name: "Gaming Lot #008",
    category: "GAMING",
    status: "SOLD",
    itemCount: 18,
    totalCost: 1500,
    estimatedValue: 3200,
    soldPrice: 2800,
    createdAt: "2026-02-01T11:00:00Z",
    updatedAt: "2026-02-06T09:30:00Z",
    soldAt: "2026-02-06T09:30:00Z",
  },
  {
    id: "4",
    name: "Laptop Bundle #022",
    category: "LAPTOPS",
    status: "SHIPPED",
    itemCount: 8,
    totalCost: 3500,
    estimatedValue: 6800,
    soldPrice: 5500,
    createdAt: "2026-01-28T14:00:00Z",
    updatedAt: "2026-02-04T10:15:00Z",
    soldAt: "2026-02-02T15:00:00Z",
    shippedAt: "2026-02-04T10:15:00Z",
  },
  {
    id: "5",
    name: "TV Lot #003",
    category: "TVS",
    status: "COMPLETE",
    itemCount: 6,
    totalCost: 4200,
    estimatedValue: 7500,
    createdAt: "2026-02-07T08:00:00Z",
    updatedAt: "2026-02-09T11:00:00Z",
    completedAt: "2026-02-09T11:00:00Z",
  },
];

/** A fresh copy of the sample pallet with `id`; the samples hold every id a screen asks for. */
export function samplePallet(id: string): Pallet {
  const pallet = samplePallets.find((candidate) => candidate.id === id);
  if (!pallet) throw new Error(`no sample pallet ${id}`);
  return structuredClone(pallet);
}
