import type { AppSettings } from "../../model";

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

export type SaveLabel = "Saved!" | "Saving..." | "Save Changes";

/** What the save button reads: the confirmation wins over a save under way. */
export function saveLabel({ saving, saved }: SettingsState): SaveLabel {
  if (saved) return "Saved!";
  if (saving) return "Saving...";
  return "Save Changes";
}
