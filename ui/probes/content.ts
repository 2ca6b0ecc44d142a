/** How many body rows the table shows. */
export function rowCount(): number {
  return document.querySelectorAll("tbody tr").length;
}

/** The text of each body row's first cell, in order. */
export function firstCells(): (string | null)[] {
  return [...document.querySelectorAll("tbody tr")].map((row) => row.querySelector("td")?.textContent ?? null);
}

/** The text of the first body row, "" without one. */
export function firstRowText(): string {
  return document.querySelector("tbody tr")?.textContent ?? "";
}

/** The text, exactly as it stands, of each element among `selector` in the first body row holding `text`. */
export function rowTexts(text: string, selector: string): string[] | null {
  const row = [...document.querySelectorAll("tbody tr")].find((each) => each.textContent?.includes(text));
  return row ? [...row.querySelectorAll(selector)].map((each) => each.textContent ?? "") : null;
}

/** Each term of the page's definition lists with the text that follows it ("Items" → "4"). */
export function definitions(): Record<string, string | null | undefined> {
  return Object.fromEntries(
    [...document.querySelectorAll("dt")].map((term) => [term.textContent, term.nextElementSibling?.textContent]),
  );
}

/** The names on the pallet cards shown, in order. */
export function palletCardNames(): (string | null)[] {
  return [...document.querySelectorAll('[data-slot="pallet-card"] h2')].map((heading) => heading.textContent);
}

/** Every text of an element but that of the selects inside it. */
export function textWithoutSelects(element: Element): string | null {
  const copy = element.cloneNode(true) as Element;
  copy.querySelectorAll("select").forEach((select) => select.remove());
  return copy.textContent;
}

/** The Build Pallet scan field: its text (null without the field) and whether it holds the focus. */
export function scanField(): { text: string | null; focused: boolean } {
  const field = document.querySelector<HTMLInputElement>('input[aria-label="ZVID"]');
  return { text: field?.value ?? null, focused: field !== null && field === document.activeElement };
}

/** The identifier in the "Item Found" box, or null while it is not shown. */
export function foundZvid(): string | null {
  return document.querySelector('[data-slot="found-zvid"]')?.textContent ?? null;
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

/** The pallet named in the table row that holds the focus, "" when the focus is outside the table. */
export function focusedRowPallet(): string {
  return document.activeElement?.closest("tbody tr")?.querySelector("td a")?.textContent ?? "";
}

/** The content area's text, "" without one. */
export function mainText(): string {
  return document.querySelector("main")?.textContent ?? "";
}

/** The text of the first region (the scan panel's), "" without one. */
export function regionText(): string {
  return document.querySelector('[role="region"]')?.textContent ?? "";
}

/** Moves the focus to the first body row's link. */
export function focusFirstRowLink(): void {
  document.querySelector<HTMLElement>("tbody tr a")?.focus();
}
