import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { defaultSettings } from "./samples";
import { pressSave } from "./saveSequence";
import { initialState, reduce, saveLabel, type SettingsAction, type SettingsState } from "./state";

describe("saving", () => {
  let state: SettingsState;
  const dispatch = (action: SettingsAction) => {
    state = reduce(state, action);
  };
  const after = (delayMs: number, callback: () => void) => void setTimeout(callback, delayMs);
  const press = () => pressSave(state, after, dispatch);
  // The label and whether the button is disabled, `ms` later.
  const at = (ms: number) => {
    vi.advanceTimersByTime(ms);
    return [saveLabel(state), state.saving];
  };

  beforeEach(() => {
    vi.useFakeTimers();
    state = reduce(initialState, { type: "loaded", settings: defaultSettings });
  });
  afterEach(() => vi.useRealTimers());

  it("shows Saving... for 500 ms, then Saved! for 2 s, then Save Changes", () => {
    press();
    expect(at(0)).toEqual(["Saving...", true]);
    expect(at(499)).toEqual(["Saving...", true]);
    expect(at(1)).toEqual(["Saved!", false]);
    expect(at(1999)).toEqual(["Saved!", false]);
    expect(at(1)).toEqual(["Save Changes", false]);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("runs the two steps of each press of overlapping presses", () => {
    press(); // 0: saving until 500, confirmed until 2500
    at(1000);
    press(); // 1000: saving until 1500, confirmed until 3500
    expect(at(0)).toEqual(["Saved!", true]);
    expect(at(500)).toEqual(["Saved!", false]);
    expect(at(999)).toEqual(["Saved!", false]);
    // The first press's confirmation ends, the second's end comes to nothing more.
    expect(at(1)).toEqual(["Save Changes", false]);
    expect(at(1000)).toEqual(["Save Changes", false]);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("does nothing while no settings are held", () => {
    state = initialState;
    press();
    expect(vi.getTimerCount()).toBe(0);
    expect(state).toBe(initialState);
  });
});
