import type { ScheduleAfter } from "../../lib";
import { CONFIRMATION_MS, SAVE_MS, type SettingsAction, type SettingsState } from "./state";

/** One press of "Save Changes": saving, then the confirmation, then back. Nothing is stored. */
export function pressSave(state: SettingsState, after: ScheduleAfter, dispatch: (action: SettingsAction) => void) {
  if (state.settings === null) return;
  dispatch({ type: "savePressed" });
  after(SAVE_MS, () => {
    dispatch({ type: "saveFinished" });
    after(CONFIRMATION_MS, () => dispatch({ type: "confirmationEnded" }));
  });
}
