import { cleanup } from "@testing-library/react";
import { vi } from "vitest";

/**
 * Ends a test's rendering: unmounts (screens drop their timers on the clock they set them with),
 * runs the frame the animation loop still waits for, and puts the real timers back. Otherwise the
 * loop would keep waiting for a frame of a clock that is gone, and animations in the next test
 * would never start.
 */
export function settle(): void {
  cleanup();
  if (vi.isFakeTimers()) {
    vi.runOnlyPendingTimers();
    vi.useRealTimers();
  }
}
