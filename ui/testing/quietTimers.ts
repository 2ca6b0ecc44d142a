import { afterEach, beforeEach, expect, vi, type MockInstance } from "vitest";
import { settle } from "./settle";

/** Fake timers for each test, and a failure if the test printed a console error or warning. */
export function withFakeTimersAndQuietConsole(): void {
  let problems: MockInstance[] = [];

  beforeEach(() => {
    vi.useFakeTimers();
    problems = [vi.spyOn(console, "error"), vi.spyOn(console, "warn")];
  });

  afterEach(() => {
    // Unmounting belongs to the test: a warning printed while a screen is left fails it too.
    settle();
    try {
      for (const spy of problems) expect(spy).not.toHaveBeenCalled();
    } finally {
      for (const spy of problems) spy.mockRestore();
    }
  });
}
