import { useEffect, type RefObject } from "react";
import { controlAt, rowPlaceOf, type RowPlace } from "./rowFocus";
import { isTabKey, tabbables, visible } from "./tabbables";

const FIELDS = "input:not([disabled]):not([type='hidden']), select:not([disabled]), textarea:not([disabled])";
const BUTTONS = "button:not([disabled])";

// Open dialogs, the topmost last; only the topmost keeps the focus inside.
const openDialogs: HTMLElement[] = [];
// The control each dialog was opened from, kept after it closes so a stacked dialog can pass the
// focus on when the control it would return to has left too.
const openers = new WeakMap<HTMLElement, Element | null>();

/** The first field of the dialog's body, else its first button, else whatever takes the focus. */
function initialFocus(panel: HTMLElement, body: HTMLElement | null): HTMLElement {
  const within = body ?? panel;
  const pick = (selector: string) => Array.from(within.querySelectorAll<HTMLElement>(selector)).find(visible);
  return pick(FIELDS) ?? pick(BUTTONS) ?? tabbables(panel)[0] ?? panel;
}

// A control that has left the page, or sits in a part of it on its way out, can no longer take the focus.
function gone(target: HTMLElement): boolean {
  return !target.isConnected || target.closest("[inert]") !== null;
}

function returnTarget(panel: HTMLElement): HTMLElement | null {
  let target = openers.get(panel) ?? null;
  // An opener inside a dialog that has closed meanwhile hands on to that dialog's own opener.
  for (;;) {
    if (!(target instanceof HTMLElement) || gone(target)) return null;
    const host = target.closest<HTMLElement>("[role='dialog']");
    if (!host || openDialogs.includes(host) || !openers.has(host)) return target;
    target = openers.get(host) ?? null;
  }
}

function onKeyDown(event: KeyboardEvent) {
  const panel = openDialogs.at(-1);
  if (!panel || !isTabKey(event)) return;
  const stops = tabbables(panel);
  const first = stops[0] ?? panel;
  const last = stops.at(-1) ?? panel;
  const active = document.activeElement;
  const outside = !active || !panel.contains(active);
  if (event.shiftKey && (outside || active === first || active === panel)) {
    event.preventDefault();
    last.focus();
  } else if (!event.shiftKey && (outside || active === last)) {
    event.preventDefault();
    first.focus();
  }
}

// Focus that lands outside the topmost dialog (a key the handler above did not know, a hidden last
// stop skipped by the browser) is brought back in: at the far end when it left backwards from the
// first stop, else at the first stop.
function onFocusIn(event: FocusEvent) {
  const panel = openDialogs.at(-1);
  if (!panel || !(event.target instanceof Node) || panel.contains(event.target)) return;
  const stops = tabbables(panel);
  const left = event.relatedTarget;
  const backwards = left !== null && (left === stops[0] || left === panel);
  ((backwards ? stops.at(-1) : stops[0]) ?? panel).focus();
}

// Told of every dialog that opens (tooltips go when one opens over them).
const openingListeners = new Set<() => void>();

/** Calls `listener` whenever a dialog opens, until the returned function is called. */
export function whenDialogOpens(listener: () => void): () => void {
  openingListeners.add(listener);
  return () => openingListeners.delete(listener);
}

/** Whether an open dialog lies over `element`: a dialog is open and `element` is not in the topmost one. */
export function underDialog(element: Element): boolean {
  const top = openDialogs.at(-1);
  return top !== undefined && !top.contains(element);
}

function push(panel: HTMLElement) {
  openingListeners.forEach((listener) => listener());
  if (openDialogs.length === 0) {
    document.addEventListener("keydown", onKeyDown, true);
    document.addEventListener("focusin", onFocusIn, true);
  }
  openDialogs.push(panel);
}

function remove(panel: HTMLElement) {
  const index = openDialogs.indexOf(panel);
  if (index >= 0) openDialogs.splice(index, 1);
  if (openDialogs.length === 0) {
    document.removeEventListener("keydown", onKeyDown, true);
    document.removeEventListener("focusin", onFocusIn, true);
  }
}

/**
 * Focus of a dialog while `present`: on open it moves to the first field (else the first button),
 * Tab and Shift+Tab stay inside while the dialog is the topmost one, and once it stops being present
 * (its exit begins) the focus returns to the control that opened it; when that control is gone, to
 * `finalFocus`, else to the control now at its place in its table row (a row action the dialog
 * completed, such as Mark Shipped, takes its button away).
 */
export function useDialogFocus(
  panelRef: RefObject<HTMLElement | null>,
  bodyRef: RefObject<HTMLElement | null>,
  present: boolean,
  finalFocus?: RefObject<HTMLElement | null>,
): void {
  useEffect(() => {
    const panel = panelRef.current;
    if (!present || !panel) return;
    const opener = document.activeElement;
    const fallback = finalFocus?.current ?? null;
    const place: RowPlace | null = rowPlaceOf(opener);
    openers.set(panel, opener === document.body ? null : opener);
    push(panel);
    initialFocus(panel, bodyRef.current).focus();
    return () => {
      remove(panel);
      const active = document.activeElement;
      // Focus is given back only if it was still in this dialog (or nowhere), never taken from elsewhere.
      if (!active || active === document.body || panel.contains(active)) {
        (returnTarget(panel) ?? fallback ?? (place && controlAt(place)))?.focus();
      }
    };
  }, [panelRef, bodyRef, present, finalFocus]);
}
