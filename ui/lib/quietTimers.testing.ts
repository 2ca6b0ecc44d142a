import { afterEach, beforeEach, expect, vi, type MockInstance } from "vitest";

/** Fake timers for each test, and a failure if the test printed a console error or warning. */
export function withFakeTimersAndQuietConsole(): void {
  let problems: MockInstance[] = [];

  beforeEach(() => {
    vi.useFakeTimers();
    problems = [vi.spyOn(console, "error"), vi.spyOn(console, "warn")];
  });

  afterEach(() => {
    for (const spy of problems) {
      expect(spy).not.toHaveBeenCalled();
      spy.mockRestore();
    }
    vi.useRealTimers();
  });
}
