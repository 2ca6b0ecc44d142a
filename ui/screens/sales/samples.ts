import { sampleSource } from "../../lib";
import type { Customer, Pallet, Sale } from "../../model";
import { samplePallet } from "../../samples";

const customers: readonly Customer[] = [
  {
    id: "1",
    name: "ABC Electronics Wholesale",
    email: "orders@abc-electronics.example",
    phone: "555-123-4567",
    company: "ABC Electronics",
    totalPurchases: 12500,
    createdAt: "2025-06-15T10:00:00Z",
  },
  {
    id: "2",
    name: "Tech Resellers Inc",
    email: "buying@techresellers.example",
    phone: "555-987-6543",
    company: "Tech Resellers Inc",
    totalPurchases: 28000,
    createdAt: "2025-03-20T14:30:00Z",
  },
  {
    id: "3",
    name: "Jordan Vale",
    email: "jordan.vale@mail.example",
    phone: "555-456-7890",
    totalPurchases: 3200,
    createdAt: "2025-11-10T09:15:00Z",
  },
];

export type SalesSamples = { sales: Sale[]; customers: Customer[]; availablePallets: Pallet[] };

/** Fresh copies of the screen's sample customers, sales and the pallets still for sale. */
export function salesSamples(): SalesSamples {
  const freshCustomers = structuredClone(customers) as Customer[];
  const sales: Sale[] = [
    {
      id: "1",
      palletId: "3",
      customerId: "1",
      salePrice: 2800,
      paymentMethod: "Wire Transfer",
      paymentStatus: "PAID",
      shippingMethod: "Freight",
      soldAt: "2026-02-06T09:30:00Z",
      pallet: samplePallet("3"),
      customer: structuredClone(customers[0]),
    },
    {
      id: "2",
      palletId: "4",
      customerId: "2",
      salePrice: 5500,
      paymentMethod: "ACH",
      paymentStatus: "PAID",
      shippingMethod: "LTL Freight",
      trackingNumber: "PRO123456789",
      soldAt: "2026-02-02T15:00:00Z",
      shippedAt: "2026-02-04T10:15:00Z",
      pallet: samplePallet("4"),
      customer: structuredClone(customers[1]),
    },
  ];
  return { sales, customers: freshCustomers, availablePallets: [samplePallet("5"), samplePallet("2")] };
}

export const screenSamples = sampleSource(salesSamples);
