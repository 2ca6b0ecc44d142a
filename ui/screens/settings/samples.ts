import type { AppSettings } from "../../model";

/** The preferences the screen starts from on every visit. */
export const defaultSettings: AppSettings = {
  theme: "dark",
  defaultCategory: "MIXED",
  autoCompleteThreshold: 50,
  showNotifications: true,
  currency: "USD",
};
