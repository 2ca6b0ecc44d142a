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
