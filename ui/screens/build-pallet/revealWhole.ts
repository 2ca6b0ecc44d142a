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

/**
 * For `ms` from now, whenever `field` has the focus (it has it now, or takes it) and the content
 * area's layout moves, shows the field whole (revealWhole): the engine's own scroll to a focused
 * field can stop short of its edge, and a layout still moving (the column closing after a click, a
 * row leaving) can carry it out of view again. Returns the function that stops it sooner.
 */
export function keepWhole(field: HTMLElement, ms: number): () => void {
  let frame = 0;
  const reveal = () => {
    cancelAnimationFrame(frame);
    frame = requestAnimationFrame(() => {
      if (document.activeElement === field) revealWhole(field);
    });
  };
  const content = field.closest("main")?.firstElementChild;
  const moved = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(reveal);
  if (content) moved?.observe(content);
  field.addEventListener("focus", reveal);
  reveal();
  const stop = () => {
    window.clearTimeout(timer);
    cancelAnimationFrame(frame);
    moved?.disconnect();
    field.removeEventListener("focus", reveal);
  };
  const timer = window.setTimeout(stop, ms);
  return stop;
}
