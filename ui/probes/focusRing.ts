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

/**
 * The contrast of the focused element's ring, drawn as a box shadow that only spreads, against what
 * it stands between: the band of its offset (when it has one) and the background around the element,
 * with every translucent background above the first opaque one blended in. Ratios as WCAG computes
 * them; null when the element draws no such ring.
 */
export function focusRingContrast(): { ring: string; offset: string | null; around: string; ratios: number[] } | null {
  const element = document.activeElement;
  if (!(element instanceof HTMLElement) || element === document.body) return null;
  const canvas = document.createElement("canvas");
  canvas.width = canvas.height = 1;
  const context = canvas.getContext("2d", { willReadFrequently: true })!;
  // Any CSS colour as 8-bit RGBA, as the browser paints it.
  const rgba = (colour: string) => {
    context.clearRect(0, 0, 1, 1);
    context.fillStyle = colour;
    context.fillRect(0, 0, 1, 1);
    return Array.from(context.getImageData(0, 0, 1, 1).data);
  };
  const layers = getComputedStyle(element).boxShadow.split(/,(?![^(]*\))/);
  const spreads: { colour: number[]; spread: number }[] = [];
  for (const layer of layers) {
    const lengths = [...layer.matchAll(/(-?[\d.]+)px/g)].map((match) => Number(match[1]));
    const colour = layer.replace(/(-?[\d.]+)px/g, "").replace("inset", "").trim();
    const [x = 0, y = 0, blur = 0, spread = 0] = lengths;
    const painted = rgba(colour);
    if (layer.includes("inset") || x !== 0 || y !== 0 || blur !== 0 || spread <= 0 || painted[3] === 0) continue;
    spreads.push({ colour: painted, spread });
  }
  if (spreads.length === 0) return null;
  spreads.sort((a, b) => b.spread - a.spread);
  const [ring, offset] = spreads;

  let around = [0, 0, 0, 0];
  const stack: number[][] = [];
  for (let node = element.parentElement; node; node = node.parentElement) {
    const colour = rgba(getComputedStyle(node).backgroundColor);
    if (colour[3] === 0) continue;
    stack.push(colour);
    if (colour[3] === 255) break;
  }
  for (const colour of stack.reverse()) {
    const alpha = colour[3] / 255;
    around = [0, 1, 2].map((i) => Math.round(colour[i] * alpha + around[i] * (1 - alpha))).concat(255);
  }

  const luminance = ([r, g, b]: number[]) => {
    const linear = (channel: number) => {
      const c = channel / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const contrast = (a: number[], b: number[]) => {
    const [light, dark] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return Math.round(((light + 0.05) / (dark + 0.05)) * 100) / 100;
  };
  const hex = (colour: number[]) => `#${colour.slice(0, 3).map((c) => c.toString(16).padStart(2, "0")).join("")}`;
  const next = offset?.colour ?? null;
  return {
    ring: hex(ring.colour),
    offset: next && hex(next),
    around: hex(around),
    ratios: [...(next ? [contrast(ring.colour, next)] : []), contrast(ring.colour, around)],
  };
}
