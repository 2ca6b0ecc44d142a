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
