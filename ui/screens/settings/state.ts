import { palletCategories, type AppSettings, type PalletCategory } from "../../model";

/** How long a save takes, and how long its confirmation shows. */
export const SAVE_MS = 500;
export const CONFIRMATION_MS = 2000;

export type SettingsState = {
  settings: AppSettings | null;
  saving: boolean;
  saved: boolean;
};

type Change = { [K in keyof AppSettings]: { type: "settingChanged"; field: K; value: AppSettings[K] } }[keyof AppSettings];

export type SettingsAction =
  | { type: "loaded"; settings: AppSettings }
  | Change
  | { type: "savePressed" }
  | { type: "saveFinished" }
  | { type: "confirmationEnded" };

/** The action that sets `field` to `value`. */
export function settingChanged<K extends keyof AppSettings>(field: K, value: AppSettings[K]): SettingsAction {
  // The signature ties the value's type to the field, which the union of changes cannot see for a generic field.
  return { type: "settingChanged", field, value } as Change;
}

export const initialState: SettingsState = { settings: null, saving: false, saved: false };

/**
 * Each press of "Save Changes" runs its own two steps (saveFinished, then confirmationEnded); a later
 * press neither cancels nor restarts the steps of an earlier one.
 */
export function reduce(state: SettingsState, action: SettingsAction): SettingsState {
  switch (action.type) {
    case "loaded":
      return { ...state, settings: action.settings };
    case "settingChanged":
      if (state.settings === null) return state;
      return { ...state, settings: { ...state.settings, [action.field]: action.value } };
    case "savePressed":
      return state.settings === null ? state : { ...state, saving: true };
    case "saveFinished":
      return { ...state, saving: false, saved: true };
    case "confirmationEnded":
      return { ...state, saved: false };
  }
}

export const currencyOptions: { value: AppSettings["currency"]; label: string }[] = [
  { value: "USD", label: "USD ($)" },
  { value: "EUR", label: "EUR (€)" },
  { value: "GBP", label: "GBP (£)" },
  { value: "CAD", label: "CAD (C$)" },
];

/** Whether a list box's value is a category. */
export function isCategory(value: string): value is PalletCategory {
  return (palletCategories as readonly string[]).includes(value);
}

/** Whether a list box's value is one of the currencies offered. */
export function isCurrency(value: string): value is AppSettings["currency"] {
  return currencyOptions.some((option) => option.value === value);
}

export type SaveLabel = "Saved!" | "Saving..." | "Save Changes";

/** What the save button reads: the confirmation wins over a save under way. */
export function saveLabel({ saving, saved }: SettingsState): SaveLabel {
  if (saved) return "Saved!";
  if (saving) return "Saving...";
  return "Save Changes";
}
