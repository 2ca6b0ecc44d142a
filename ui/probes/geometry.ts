/** Tilt of an element from its computed transform: rotation about the vertical and horizontal axes, in degrees. */
export function tiltAngles(element: Element): { aboutY: number; aboutX: number } {
  const m = new DOMMatrix(getComputedStyle(element).transform);
  const degrees = 180 / Math.PI;
  return { aboutY: Math.atan2(-m.m13, m.m11) * degrees, aboutX: Math.asin(-m.m32) * degrees };
}

/** How far the middle of an element's top edge lies towards the viewer, by its computed transform. */
export function topEdgeDepth(element: Element): number {
  const m = new DOMMatrix(getComputedStyle(element).transform);
  return m.transformPoint(new DOMPoint(0, -(element as HTMLElement).offsetHeight / 2, 0)).z;
}

/** Whether an element's content is wider than its box, and how high a horizontal scrollbar it shows. */
export function sidewaysOverflow(element: Element): { overflows: boolean; scrollbar: number } {
  const box = element as HTMLElement;
  return { overflows: box.scrollWidth > box.clientWidth, scrollbar: box.offsetHeight - box.clientHeight };
}

/** The distance from a button's glyph to the first letter of its label (its last child). */
export function glyphGap(button: Element): number {
  const glyph = button.querySelector("svg")!.getBoundingClientRect();
  const label = document.createRange();
  label.selectNodeContents(button.lastChild!);
  return label.getBoundingClientRect().left - glyph.right;
}
