import { useCallback, useEffect, useRef } from "react";

export type ScheduleAfter = (delayMs: number, callback: () => void) => void;

/**
 * One-shot timers bound to the calling screen. A timer is never cancelled while the screen is
 * shown; once the screen has been left, pending timers are dropped and their callbacks never run,
 * so they cannot touch the discarded state. The returned function is stable.
 */
export function useScreenTimer(): ScheduleAfter {
  const pending = useRef(new Set<ReturnType<typeof setTimeout>>());
  const shown = useRef(false);

  useEffect(() => {
    const timers = pending.current;
    shown.current = true;
    return () => {
      shown.current = false;
      for (const timer of timers) clearTimeout(timer);
      timers.clear();
    };
  }, []);

  return useCallback((delayMs: number, callback: () => void) => {
    const timer = setTimeout(() => {
      pending.current.delete(timer);
      // Also covers a timer set while the screen was already being taken down.
      if (shown.current) callback();
    }, delayMs);
    pending.current.add(timer);
  }, []);
}
