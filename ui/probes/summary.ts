/** Each term of the page's definition lists with the text that follows it ("Items" → "4"). */
export function definitions(): Record<string, string | null | undefined> {
  return Object.fromEntries(
    [...document.querySelectorAll("dt")].map((term) => [term.textContent, term.nextElementSibling?.textContent]),
  );
}
