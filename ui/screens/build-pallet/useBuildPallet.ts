import { useCallback, useEffect, useReducer, useRef } from "react";
import { useNavigate, useParams } from "react-router";
import { paths, useSampleLoad, useScreenTimer } from "../../lib";
import { newTimestamp, type PalletItem } from "../../model";
import { screenSamples } from "./samples";
import { canLookUp, initialState, LOOKUP_DELAY_MS, reduce, type BuildDialog } from "./state";
import { useEarlyKeys } from "./useEarlyKeys";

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

  // The text stays once a lookup has answered, selected, so that the next code replaces it. Not when
  // it was edited meanwhile, or when the focus has gone elsewhere.
  const selectUnedited = (text: string) => {
    const field = fieldRef.current;
    if (field !== null && field === document.activeElement && field.value === text) field.select();
  };

  const startLookup = (text: string, items: readonly PalletItem[]) => {
    if (!canLookUp(text)) return;
    dispatch({ type: "lookupStarted" });
    after(LOOKUP_DELAY_MS, () => {
      dispatch({ type: "lookupSettled", text, items });
      selectUnedited(text);
    });
  };
  const lookUp = () => startLookup(state.text, state.items);

  // What was typed while the spinner showed goes into the field once it is there.
  useEarlyKeys(loading, fieldRef, ({ text, lookups }) => {
    for (const looked of lookups) {
      dispatch({ type: "typed", text: looked });
      startLookup(looked, state.items);
    }
    dispatch({ type: "typed", text });
  });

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
