import { useCallback, useLayoutEffect, useRef, type RefCallback } from "react";
import { tabbables } from "./tabbables";

/** Where a control stands in a table body: its row, the row's place among the body's rows, and its own place among the row's tab stops. */
export type RowPlace = { body: Element; row: Element; rowIndex: number; index: number };

export function rowPlaceOf(control: Element | null): RowPlace | null {
  const row = control?.closest("tbody > tr");
  const body = row?.parentElement;
  if (!control || !row || !body) return null;
  const index = tabbables(row).indexOf(control as HTMLElement);
  if (index < 0) return null;
  return { body, row, rowIndex: Array.from(body.children).indexOf(row), index };
}

/**
 * The control that now stands where a control that has gone stood: in its row, the one that took its
 * place, else the row's next one, else its last; with the row gone too, the same in the row that
 * took the row's place, else in the last row. Null when the table has gone or holds no row with a
 * control.
 */
export function controlAt(place: RowPlace): HTMLElement | null {
  const pick = (row: Element | undefined) => {
    const stops = row ? tabbables(row) : [];
    return stops[Math.min(place.index, stops.length - 1)] ?? null;
  };
  if (place.row.isConnected) return pick(place.row);
  if (!place.body.isConnected) return null;
  const rows = Array.from(place.body.children);
  return pick(rows[Math.min(place.rowIndex, rows.length - 1)]);
}

/**
 * Keeps the keyboard focus in a table body when a row action takes away the control that had it
 * (Mark as Paid turning into the ship button, or the row leaving the list): after the render that
 * removed it, the focus goes to the control at its place (controlAt). Focus that the user moved
 * elsewhere, or that a dialog took, is left alone. Returns the ref for the table body.
 */
export function useRowFocus(): RefCallback<HTMLElement> {
  const focused = useRef<{ control: Element; place: RowPlace } | null>(null);

  useLayoutEffect(() => {
    const last = focused.current;
    if (!last || last.control.isConnected) return;
    focused.current = null;
    const active = document.activeElement;
    if (active === null || active === document.body) controlAt(last.place)?.focus();
  });

  return useCallback((body: HTMLElement | null) => {
    if (!body) return;
    const onFocusIn = (event: FocusEvent) => {
      const control = event.target as Element;
      const place = rowPlaceOf(control);
      focused.current = place && { control, place };
    };
    const onFocusOut = (event: FocusEvent) => {
      const to = event.relatedTarget;
      if (to instanceof Node && !body.contains(to)) focused.current = null;
      // Focus that went nowhere while its control stays was let go of; a removed control is what this is for.
      const left = event.target;
      if (to === null) {
        queueMicrotask(() => {
          if (left instanceof Element && left.isConnected && focused.current?.control === left) focused.current = null;
        });
      }
    };
    body.addEventListener("focusin", onFocusIn);
    body.addEventListener("focusout", onFocusOut);
    return () => {
      body.removeEventListener("focusin", onFocusIn);
      body.removeEventListener("focusout", onFocusOut);
    };
  }, []);
}
