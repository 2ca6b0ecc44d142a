/** The names on the pallet cards shown, in order. */
export function palletCardNames(): (string | null)[] {
  return [...document.querySelectorAll('[data-slot="pallet-card"] h2')].map((heading) => heading.textContent);
}
