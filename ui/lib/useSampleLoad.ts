import { useEffect, useEffectEvent, useState } from "react";
import { useScreenTimer } from "./useScreenTimer";

/** Simulated loading time of every screen's sample data. */
export const SAMPLE_DELAY_MS = 500;

/**
 * Delivers a screen's sample data once, SAMPLE_DELAY_MS after the screen is shown: `deliver`
 * fills the screen's state. Returns the loading flag, true until then; while it is set the screen
 * shows only the LoadingSpinner.
 */
export function useSampleLoad(deliver: () => void): boolean {
  const [loading, setLoading] = useState(true);
  const after = useScreenTimer();
  const onLoad = useEffectEvent(() => {
    deliver();
    setLoading(false);
  });

  useEffect(() => {
    after(SAMPLE_DELAY_MS, onLoad);
  }, [after]);

  return loading;
}
