/** An open dialog of a screen: its name, and whatever it is about (the pallet to delete ...). */
export type DialogEntry = { name: string };

/** The two actions that change a screen's dialog stack. */
export type DialogAction<D extends DialogEntry> =
  | { type: "dialogOpened"; dialog: D }
  /**
   * Closes the named dialog rather than whichever is on top: a second click on the backdrop of a
   * dialog already leaving must not close the one beneath it.
   */
  | { type: "dialogClosed"; name: D["name"] };

/**
 * The stack after a dialog action. Opening puts the dialog on top (a dialog over a dialog is a push);
 * one already open under that name takes the new subject where it stands. Closing one that is not
 * open changes nothing.
 */
export function reduceDialogs<D extends DialogEntry>(stack: readonly D[], action: DialogAction<D>): readonly D[] {
  if (action.type === "dialogOpened") {
    const { dialog } = action;
    if (!stack.some((entry) => entry.name === dialog.name)) return [...stack, dialog];
    return stack.map((entry) => (entry.name === dialog.name ? dialog : entry));
  }
  if (!stack.some((entry) => entry.name === action.name)) return stack;
  return stack.filter((entry) => entry.name !== action.name);
}

/** The stack once the named dialog has closed: what the action that a dialog confirms does to it. */
export function closeDialog<D extends DialogEntry>(stack: readonly D[], name: D["name"]): readonly D[] {
  return reduceDialogs(stack, { type: "dialogClosed", name });
}

/** The open dialog of that name, with its subject; undefined while it is closed. */
export function openDialog<D extends DialogEntry, N extends D["name"]>(
  stack: readonly D[],
  name: N,
): Extract<D, { name: N }> | undefined {
  return stack.find((entry): entry is Extract<D, { name: N }> => entry.name === name);
}
