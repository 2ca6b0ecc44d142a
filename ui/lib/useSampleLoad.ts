import { useCallback, useEffect, useRef, useState } from "react";
import { useSampleTake, type SampleSource } from "./sampleSource";
import { useScreenTimer } from "./useScreenTimer";

/** Simulated loading time of every screen's sample data. */
export const SAMPLE_DELAY_MS = 500;

export type SampleLoad = {
  /** True until the first delivery; while it is set the screen shows only the LoadingSpinner. */
  loading: boolean;
  /** Delivers the samples again SAMPLE_DELAY_MS from now, without showing the spinner again. */
  reload: () => void;
};

/**
 * Delivers a screen's sample data SAMPLE_DELAY_MS after the screen is shown, and again after each
 * `reload`: `deliver` takes the records from `source` (or from a test's override of it) and fills
 * the screen's state. Each reload has its own timer; none is cancelled while the screen is shown.
 */
export function useSampleLoad<T>(source: SampleSource<T>, deliver: (take: () => T) => void): SampleLoad {
  const [loading, setLoading] = useState(true);
  const after = useScreenTimer();
  // The timer calls the screen's latest `deliver`, whatever render scheduled it.
  const take = useSampleTake(source);
  const latest = useRef(() => deliver(take));
  useEffect(() => {
    latest.current = () => deliver(take);
  });

  const reload = useCallback(
    () =>
      after(SAMPLE_DELAY_MS, () => {
        latest.current();
        setLoading(false);
      }),
    [after],
  );
  useEffect(() => reload(), [reload]);

  return { loading, reload };
}
