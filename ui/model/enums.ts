/** Lifecycle of a pallet; the list order is the order of every status list, filter and tile row. */
export const palletStatuses = ["BUILDING", "COMPLETE", "LISTED", "SOLD", "SHIPPED"] as const;
export type PalletStatus = (typeof palletStatuses)[number];

/** What a pallet or unit holds; the list order is the order of every category list. */
export const palletCategories = [
  "MIXED",
  "PHONES",
  "LAPTOPS",
  "TVS",
  "APPLIANCES",
  "GAMING",
  "AUDIO",
  "TABLETS",
  "OTHER",
] as const;
export type PalletCategory = (typeof palletCategories)[number];

export const paymentStatuses = ["PENDING", "PAID"] as const;
export type PaymentStatus = (typeof paymentStatuses)[number];
