/** The Build Pallet scan field: its text (null without the field) and whether it holds the focus. */
export function scanField(): { text: string | null; focused: boolean } {
  const field = document.querySelector<HTMLInputElement>('input[aria-label="ZVID"]');
  return { text: field?.value ?? null, focused: field !== null && field === document.activeElement };
}

/** The identifier in the "Item Found" box, or null while it is not shown. */
export function foundZvid(): string | null {
  const box = [...document.querySelectorAll("p")].find((p) => p.textContent === "Item Found")?.parentElement;
  return box?.querySelector("p.font-mono")?.textContent ?? null;
}

/**
 * The lookup as the scan panel shows it: the field's text, whether the field holds the focus with
 * its whole text selected, and the lookup message (null while none is shown).
 */
export function scanLookup(): { text: string | null; selected: boolean; message: string | null } {
  const field = document.querySelector<HTMLInputElement>('input[aria-label="ZVID"]');
  const focused = field !== null && field === document.activeElement;
  const selected = focused && field.value !== "" && field.selectionStart === 0 && field.selectionEnd === field.value.length;
  const alerts = [...document.querySelectorAll('[role="alert"]')].filter((alert) => !alert.closest(".animate-box-exit"));
  return { text: field?.value ?? null, selected, message: alerts[0]?.textContent ?? null };
}
