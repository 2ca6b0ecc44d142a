/** The pallet named in the table row that holds the focus, "" when the focus is outside the table. */
export function focusedRowPallet(): string {
  return document.activeElement?.closest("tbody tr")?.querySelector("td a")?.textContent ?? "";
}
