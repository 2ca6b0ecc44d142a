import { useEffect, useRef, type RefObject } from "react";
import { earlyKey, replayKeys, type EarlyKey } from "./scanKeys";

type Replayed = ReturnType<typeof replayKeys>;

/**
 * Keeps the codes typed or scanned while `loading` is set, when there is no field to take them yet,
 * and hands them to `replay` once loading has ended with the field shown. A scanner fires as soon as
 * the screen opens; its keys would otherwise go to whatever held the focus, or nowhere.
 */
export function useEarlyKeys(loading: boolean, fieldRef: RefObject<HTMLInputElement | null>, replay: (keys: Replayed) => void) {
  const keys = useRef<EarlyKey[]>([]);
  const latest = useRef(replay);
  useEffect(() => {
    latest.current = replay;
  });

  useEffect(() => {
    if (!loading) return;
    const keep = (event: KeyboardEvent) => {
      const key = earlyKey(event);
      if (key === null) return;
      // Nothing else may act on them: an Enter would follow the link that opened the screen again.
      event.preventDefault();
      event.stopPropagation();
      keys.current.push(key);
    };
    window.addEventListener("keydown", keep, true);
    return () => window.removeEventListener("keydown", keep, true);
  }, [loading]);

  useEffect(() => {
    if (loading) return;
    const early = keys.current;
    keys.current = [];
    if (early.length > 0 && fieldRef.current !== null) latest.current(replayKeys(early));
  }, [loading, fieldRef]);
}
