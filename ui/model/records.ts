import type { PalletCategory, PalletStatus, PaymentStatus } from "./enums";

// Identifiers are decimal texts, money is plain US dollars, times are ISO-8601 UTC texts.

export interface Pallet {
  id: string;
  name: string;
  category: PalletCategory;
  status: PalletStatus;
  itemCount: number;
  totalCost: number;
  estimatedValue: number;
  listPrice?: number;
  soldPrice?: number;
  notes?: string;
  createdAt: string;
  updatedAt: string;
  completedAt?: string;
  soldAt?: string;
  shippedAt?: string;
}

export interface PalletItem {
  id: string;
  palletId: string;
  zvid: string;
  title: string;
  category: PalletCategory;
  grade: string;
  cost: number;
  estimatedValue?: number;
  addedAt: string;
  /** Copy of its pallet, carried where a list spans several pallets. */
  pallet?: Pallet;
}

/** A unit as the ZVID lookup returns it, before it is placed on a pallet. */
export interface InventoryItem {
  id: string;
  zvid: string;
  title: string;
  category: PalletCategory;
  grade: string;
  cost: number;
  price?: number;
  status: string;
  addedAt: string;
}

export interface Customer {
  id: string;
  name: string;
  email: string;
  phone: string;
  company?: string;
  notes?: string;
  totalPurchases: number;
  createdAt: string;
}

export interface Sale {
  id: string;
  palletId: string;
  customerId: string;
  salePrice: number;
  paymentMethod: string;
  paymentStatus: PaymentStatus;
  shippingMethod: string;
  trackingNumber?: string;
  notes?: string;
  soldAt: string;
  shippedAt?: string;
  pallet?: Pallet;
  customer?: Customer;
}

export interface AppSettings {
  theme: "dark" | "light";
  defaultCategory: PalletCategory;
  autoCompleteThreshold: number;
  showNotifications: boolean;
  currency: "USD" | "EUR" | "GBP" | "CAD";
}

export interface StatusCount {
  status: PalletStatus;
  count: number;
}

export interface CategoryCount {
  category: PalletCategory;
  count: number;
}

export interface CategorySales {
  category: PalletCategory;
  sales: number;
  revenue: number;
}

export interface CategoryValue {
  category: PalletCategory;
  cost: number;
  estimated: number;
}

export interface MonthlySales {
  month: string;
  sales: number;
}

export interface CategoryShare {
  category: PalletCategory;
  count: number;
  percentage: number;
}

export interface ItemTotals {
  totalItems: number;
  totalCost: number;
  totalValue: number;
  uniquePallets: number;
}

export interface DashboardStats {
  totalPallets: number;
  buildingPallets: number;
  completedPallets: number;
  listedPallets: number;
  soldPallets: number;
  shippedPallets: number;
  totalItemsOnPallets: number;
  totalCostValue: number;
  totalEstimatedValue: number;
  totalSalesValue: number;
  recentPallets: Pallet[];
  statusDistribution: StatusCount[];
  categoryDistribution: CategoryCount[];
}

export interface SalesReport {
  period: string;
  totalSales: number;
  salesCount: number;
  averageSalePrice: number;
  topCategories: CategorySales[];
}

export interface ValueReport {
  totalInventoryValue: number;
  totalEstimatedValue: number;
  potentialProfit: number;
  valueByCategory: CategoryValue[];
}
