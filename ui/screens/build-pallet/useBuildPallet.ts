import { useCallback, useEffect, useReducer, useRef } from "react";
import { useNavigate, useParams } from "react-router";
import { paths, useSampleLoad, useScreenTimer } from "../../lib";
import { newTimestamp, type PalletItem } from "../../model";
import { screenSamples } from "./samples";
import { canLookUp, initialState, LOOKUP_DELAY_MS, reduce, type BuildDialog } from "./state";

/** The screen's state, its timers and the handle on the identifier field. */
export function useBuildPallet() {
  const [state, dispatch] = useReducer(reduce, initialState);
  const after = useScreenTimer();
  const navigate = useNavigate();
  const fieldRef = useRef<HTMLInputElement>(null);
  const focusField = () => fieldRef.current?.focus();

  const { loading, reload } = useSampleLoad(screenSamples, (take) => dispatch({ type: "loaded", ...take() }));

  // A new pallet in the path keeps the screen: the field takes the focus, the samples come again.
  const { palletId } = useParams();
  const shownPalletId = useRef(palletId);
  useEffect(() => {
    if (shownPalletId.current === palletId) return;
    shownPalletId.current = palletId;
    fieldRef.current?.focus();
    reload();
  }, [palletId, reload]);

  const lookUp = () => {
    if (!canLookUp(state)) return;
    const { text, items } = state;
    dispatch({ type: "lookupStarted" });
    after(LOOKUP_DELAY_MS, () => dispatch({ type: "lookupSettled", text, items }));
  };

  const add = () => {
    dispatch({ type: "itemAdded", now: newTimestamp() });
    focusField();
  };

  const askRemove = useCallback(
    (item: PalletItem) => dispatch({ type: "dialogOpened", dialog: { name: "remove", item } }),
    [],
  );
  // Stable, like askRemove: the header it goes to renders only when the pallet changes.
  const openComplete = useCallback(() => dispatch({ type: "dialogOpened", dialog: { name: "complete" } }), []);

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
      dispatch({ type: "foundDismissed" });
      focusField();
    },
    askRemove,
    remove: () => dispatch({ type: "itemRemoved" }),
    openComplete,
    closeDialog: (name: BuildDialog["name"]) => dispatch({ type: "dialogClosed", name }),
    complete: () => {
      if (state.pallet === null) return;
      dispatch({ type: "completed", now: newTimestamp() });
      navigate(paths.pallet(state.pallet.id));
    },
  };
}
