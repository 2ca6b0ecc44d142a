/**
 * How the focused element's focus ring is cut: an empty list when it shows whole; "no
 * ring" when the element draws none; otherwise each clipping box (a scrolling or clipping ancestor,
 * or the viewport) that cuts it, with the sides cut. The ring is the outline, or a box shadow that
 * only spreads (a ring, not a drop shadow).
 */
export function focusRingCuts(): string[] {
  const element = document.activeElement;
  if (!(element instanceof HTMLElement) || element === document.body) return ["nothing is focused"];
  const style = getComputedStyle(element);
  let reach = style.outlineStyle === "none" ? 0 : parseFloat(style.outlineWidth) + parseFloat(style.outlineOffset);
  for (const shadow of style.boxShadow.split(/,(?![^(]*\))/)) {
    if (shadow.includes("inset") || /rgba\([^)]*,\s*0\)/.test(shadow)) continue;
    const [x = 0, y = 0, blur = 0, spread = 0] = [...shadow.matchAll(/(-?[\d.]+)px/g)].map((match) => Number(match[1]));
    if (x === 0 && y === 0 && blur === 0) reach = Math.max(reach, spread);
  }
  if (!(reach > 0)) return ["no ring"];
  const box = element.getBoundingClientRect();
  const ring = [box.left - reach, box.top - reach, box.right + reach, box.bottom + reach];
  const clips: [string, number[]][] = [["the viewport", [0, 0, window.innerWidth, window.innerHeight]]];
  for (let node = element.parentElement; node; node = node.parentElement) {
    const { overflowX, overflowY } = getComputedStyle(node);
    if (overflowX === "visible" && overflowY === "visible") continue;
    const rect = node.getBoundingClientRect();
    const left = rect.left + node.clientLeft;
    const top = rect.top + node.clientTop;
    clips.push([`<${node.tagName.toLowerCase()} class="${node.className}">`, [left, top, left + node.clientWidth, top + node.clientHeight]]);
  }
  const cuts: string[] = [];
  for (const [name, [left, top, right, bottom]] of clips) {
    const sides = [
      ring[0] < left - 0.5 && "left",
      ring[1] < top - 0.5 && "top",
      ring[2] > right + 0.5 && "right",
      ring[3] > bottom + 0.5 && "bottom",
    ].filter(Boolean);
    if (sides.length > 0) cuts.push(`${element.outerHTML.slice(0, 80)}: ${name} cuts the ${sides.join(", ")}`);
  }
  return cuts;
}
