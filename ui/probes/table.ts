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
