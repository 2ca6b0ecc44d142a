/** Room kept above and below: the 2 px focus ring and a little air. */
const AIR = 8;

/** Scrolls the content area (`main`) the least that shows the element whole, with AIR around it. */
export function revealWhole(element: HTMLElement): void {
  const scroller = element.closest("main");
  if (!scroller) return;
  const box = element.getBoundingClientRect();
  const view = scroller.getBoundingClientRect();
  if (box.top - AIR < view.top) scroller.scrollTop -= view.top - (box.top - AIR);
  else if (box.bottom + AIR > view.bottom) scroller.scrollTop += box.bottom + AIR - view.bottom;
}
