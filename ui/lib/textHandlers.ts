/**
 * The change handlers of a form's text fields, made by field name: each hands its field's new text
 * to `use` with the name.
 */
export function textHandlers<F extends string>(use: (field: F, text: string) => void) {
  return (field: F) => (event: { target: { value: string } }) => use(field, event.target.value);
}
