/**
 * The change handlers of a form's text fields, made by field name: each hands its field's new text
 * to `use` with the name.
 */
export function textHandlers<F extends string>(use: (field: F, text: string) => void) {
  return (field: F) => (event: { target: { value: string } }) => use(field, event.target.value);
}

/**
 * Wraps the change handler of a single-line field: a tab that arrives in it (pasted, dropped, or
 * typed by a program; the Tab key itself moves the focus) becomes a space, in the field and in what
 * the handler reads. One character for one, so the caret stays where it was.
 */
export function singleLineChange<E extends { target: HTMLInputElement }>(onChange?: (event: E) => void) {
  return (event: E) => {
    const field = event.target;
    if (field.value.includes("\t")) {
      const { selectionStart, selectionEnd, selectionDirection } = field;
      field.value = field.value.replaceAll("\t", " ");
      // Fields such as e-mail have no selection to restore.
      if (selectionStart !== null && selectionEnd !== null) {
        field.setSelectionRange(selectionStart, selectionEnd, selectionDirection ?? undefined);
      }
    }
    onChange?.(event);
  };
}
