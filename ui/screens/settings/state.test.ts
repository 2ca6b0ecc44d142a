import { describe, expect, it } from "vitest";
import { defaultSettings } from "./samples";
import {
  initialState,
  isCategory,
  isCurrency,
  reduce,
  saveLabel,
  settingChanged,
  type SettingsAction,
  type SettingsState,
} from "./state";

const loaded: SettingsState = reduce(initialState, {
  type: "loaded",
  // Frozen: a reducer that edited the held settings in place would throw.
  settings: Object.freeze({ ...defaultSettings }),
});
const run = (state: SettingsState, ...actions: SettingsAction[]) => actions.reduce(reduce, state);

describe("settings", () => {
  it("hold the settings loaded, whatever they are", () => {
    const other = { ...defaultSettings, theme: "light", defaultCategory: "AUDIO", autoCompleteThreshold: 10 } as const;
    expect(reduce(initialState, { type: "loaded", settings: other }).settings).toEqual(other);
  });

  it.each<[SettingsAction & { type: "settingChanged" }]>([
    [{ type: "settingChanged", field: "theme", value: "light" }],
    [{ type: "settingChanged", field: "defaultCategory", value: "TABLETS" }],
    [{ type: "settingChanged", field: "autoCompleteThreshold", value: 85 }],
    [{ type: "settingChanged", field: "showNotifications", value: false }],
    [{ type: "settingChanged", field: "currency", value: "EUR" }],
  ])("%o changes that field alone", (change) => {
    expect(settingChanged(change.field, change.value)).toEqual(change);
    const changed = reduce(loaded, change);
    expect(changed.settings).toEqual({ ...defaultSettings, [change.field]: change.value });
  });

  it("ignore edits and saves while none are held", () => {
    expect(
      run(initialState, { type: "settingChanged", field: "theme", value: "light" }, { type: "savePressed" }),
    ).toEqual(initialState);
  });
});

describe("save label", () => {
  it.each<[string, SettingsAction[], string, boolean]>([
    ["idle", [], "Save Changes", false],
    ["pressed", [{ type: "savePressed" }], "Saving...", true],
    ["finished", [{ type: "savePressed" }, { type: "saveFinished" }], "Saved!", false],
    ["pressed again while confirmed", [{ type: "savePressed" }, { type: "saveFinished" }, { type: "savePressed" }], "Saved!", true],
    [
      "confirmation over",
      [{ type: "savePressed" }, { type: "saveFinished" }, { type: "confirmationEnded" }],
      "Save Changes",
      false,
    ],
  ])("%s reads %j (saving: %s)", (_, actions, label, saving) => {
    const state = run(loaded, ...actions);
    expect(saveLabel(state)).toBe(label);
    expect(state.saving).toBe(saving);
  });
});

describe("list box values", () => {
  it.each([
    ["isCategory", "TABLETS", true, isCategory],
    ["isCategory", "OTHER", true, isCategory],
    ["isCategory", "tablets", false, isCategory],
    ["isCategory", "toString", false, isCategory],
    ["isCategory", "", false, isCategory],
    ["isCurrency", "CAD", true, isCurrency],
    ["isCurrency", "JPY", false, isCurrency],
    ["isCurrency", "usd", false, isCurrency],
    ["isCurrency", "", false, isCurrency],
  ] as const)("%s takes %j: %s", (_, value, expected, accepts) => {
    expect(accepts(value)).toBe(expected);
  });
});
