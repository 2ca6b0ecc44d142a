import { sampleSource } from "../../lib";
import type { AppSettings } from "../../model";

/** The preferences the screen starts from on every visit. */
export const defaultSettings: AppSettings = {
  theme: "dark",
  defaultCategory: "MIXED",
  autoCompleteThreshold: 50,
  showNotifications: true,
  currency: "USD",
};

export const screenSamples = sampleSource(() => ({ settings: structuredClone(defaultSettings) }));
