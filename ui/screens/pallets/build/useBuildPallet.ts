import { useCallback, useEffect, useReducer, useRef } from "react";
import { useNavigate, useParams } from "react-router";
import { paths, SAMPLE_DELAY_MS, useSampleLoad, useScreenTimer } from "../../../lib";
import { newTimestamp, type PalletItem } from "../../../model";
import { sampleBuildItems, sampleBuildPallet } from "./samples";
import { canLookUp, initialBuildState, LOOKUP_DELAY_MS, reduce } from "./state";

/** The screen's state, its timers and the handle on the identifier field. */
export function useBuildPallet() {
  const [state, dispatch] = useReducer(reduce, initialBuildState);
  const after = useScreenTimer();
  const navigate = useNavigate();
  const fieldRef = useRef<HTMLInputElement>(null);
  const focusField = () => fieldRef.current?.focus();

  const deliverSamples = useCallback(
    () => dispatch({ type: "loaded", pallet: sampleBuildPallet(), items: sampleBuildItems() }),
    [],
  );
  const loading = useSampleLoad(deliverSamples);

  // A new pallet in the path keeps the screen: the field takes the focus, the samples come again.
  const { palletId } = useParams();
  const shownPalletId = useRef(palletId);
  useEffect(() => {
    if (shownPalletId.current === palletId) return;
    shownPalletId.current = palletId;
    fieldRef.current?.focus();
    after(SAMPLE_DELAY_MS, deliverSamples);
  }, [palletId, after, deliverSamples]);

  const lookUp = () => {
    if (!canLookUp(state)) return;
    const { text, items } = state;
    dispatch({ type: "lookupStarted" });
    after(LOOKUP_DELAY_MS, () => dispatch({ type: "lookupSettled", text, items }));
  };

  const add = () => {
    dispatch({ type: "add", now: newTimestamp() });
    focusField();
  };

  const askRemove = useCallback((item: PalletItem) => dispatch({ type: "askRemove", item }), []);

  // The removed unit's trash button is gone, so once the dialog has let the focus go it comes back
  // to the field, ready for the next scan.
  const refocusAfterRemove = useRef(false);
  useEffect(() => {
    if (state.removeOpen || !refocusAfterRemove.current) return;
    refocusAfterRemove.current = false;
    fieldRef.current?.focus();
  }, [state.removeOpen]);

  return {
    state,
    loading,
    fieldRef,
    type: (text: string) => dispatch({ type: "typed", text }),
    lookUp,
    add,
    // Enter adds what was found, or looks up the text.
    enter: () => (state.found === null ? lookUp() : add()),
    dismiss: () => {
      dispatch({ type: "dismiss" });
      focusField();
    },
    askRemove,
    remove: () => {
      refocusAfterRemove.current = true;
      dispatch({ type: "remove" });
    },
    cancelRemove: () => dispatch({ type: "cancelRemove" }),
    openComplete: () => dispatch({ type: "openComplete" }),
    closeComplete: () => dispatch({ type: "closeComplete" }),
    complete: () => {
      if (state.pallet === null) return;
      dispatch({ type: "complete", now: newTimestamp() });
      navigate(paths.pallet(state.pallet.id));
    },
  };
}
