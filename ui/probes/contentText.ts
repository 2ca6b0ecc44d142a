/** Every text of an element but that of the selects inside it. */
export function textWithoutSelects(element: Element): string | null {
  const copy = element.cloneNode(true) as Element;
  copy.querySelectorAll("select").forEach((select) => select.remove());
  return copy.textContent;
}
