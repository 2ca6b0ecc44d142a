/** Computed values of the named style properties of an element. */
export function computedStyles(element: Element, names: string[]): Record<string, string> {
  const style = getComputedStyle(element);
  return Object.fromEntries(names.map((name) => [name, style.getPropertyValue(name)]));
}

/** The computed colour of the last element (the innermost, where they nest) whose text is `text`, or null. */
export function textColour(text: string): string | null {
  const element = [...document.querySelectorAll("body *")].findLast((each) => each.textContent?.trim() === text);
  return element ? getComputedStyle(element).color : null;
}

/** Sets a custom property on the document's root element. */
export function setRootProperty({ name, value }: { name: string; value: string }): void {
  document.documentElement.style.setProperty(name, value);
}

/** Computed values of the named properties of the document's root, in order. */
export function rootProperties(names: string[]): string[] {
  const style = getComputedStyle(document.documentElement);
  return names.map((name) => style.getPropertyValue(name));
}

/** Any CSS colour (oklch, color-mix results included) as 8-bit [r, g, b, a], as the browser paints it. */
export function paintedColour(colour: string): number[] {
  const canvas = document.createElement("canvas");
  canvas.width = canvas.height = 1;
  const context = canvas.getContext("2d")!;
  context.fillStyle = colour;
  context.fillRect(0, 0, 1, 1);
  return Array.from(context.getImageData(0, 0, 1, 1).data);
}

/** Every colour token of the theme (the --color-* properties of :root), as the page paints it (#rrggbb). */
export function themeColours(): string[] {
  const canvas = document.createElement("canvas").getContext("2d", { willReadFrequently: true })!;
  const colours: string[] = [];
  for (const sheet of Array.from(document.styleSheets)) {
    const rules: CSSRule[] = [];
    const collect = (list: CSSRuleList) => {
      for (const rule of Array.from(list)) {
        if ("cssRules" in rule && !(rule instanceof CSSStyleRule)) collect((rule as CSSGroupingRule).cssRules);
        else rules.push(rule);
      }
    };
    collect(sheet.cssRules);
    for (const rule of rules) {
      if (!(rule instanceof CSSStyleRule) || !rule.selectorText.includes(":root")) continue;
      for (const name of Array.from(rule.style)) {
        if (!name.startsWith("--color-")) continue;
        canvas.clearRect(0, 0, 1, 1);
        canvas.fillStyle = rule.style.getPropertyValue(name).trim();
        canvas.fillRect(0, 0, 1, 1);
        const [r, g, b] = canvas.getImageData(0, 0, 1, 1).data;
        colours.push(`#${[r, g, b].map((c) => c.toString(16).padStart(2, "0")).join("")}`);
      }
    }
  }
  return colours;
}

/** Adds to the content area an input with the classes of a bordered field, and a bordered textarea. */
export function addBorderedFields(): void {
  const field = document.createElement("input");
  field.className = "border border-border outline-2";
  const area = document.createElement("textarea");
  area.className = "border border-border";
  document.querySelector("main")!.append(field, area);
}

/**
 * Adds a paragraph and a list without classes to the content area and returns how the style sheet
 * starts them: the paragraph's margin, padding and box sizing, the list's marker, and the document's
 * line height.
 */
export function startingStyles(): { margin: string; padding: string; sizing: string; marker: string; lineHeight: string } {
  const paragraph = document.createElement("p");
  const list = document.createElement("ul");
  list.append(document.createElement("li"));
  document.querySelector("main")!.append(paragraph, list);
  const style = getComputedStyle(paragraph);
  return {
    margin: style.margin,
    padding: style.padding,
    sizing: style.boxSizing,
    marker: getComputedStyle(list).listStyleType,
    lineHeight: getComputedStyle(document.documentElement).lineHeight,
  };
}

/** The background colours of the scrollbar's track and thumb. */
export function scrollbarColours(): string[] {
  return [
    getComputedStyle(document.body, "::-webkit-scrollbar-track").backgroundColor,
    getComputedStyle(document.body, "::-webkit-scrollbar-thumb").backgroundColor,
  ];
}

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

/** The pixels of a PNG (given as base64), decoded by the page: its size and its RGBA bytes, row by row. */
export async function decodePng(base64: string): Promise<{ width: number; height: number; data: number[] }> {
  const image = new Image();
  image.src = `data:image/png;base64,${base64}`;
  await image.decode();
  const canvas = document.createElement("canvas");
  canvas.width = image.width;
  canvas.height = image.height;
  const context = canvas.getContext("2d")!;
  context.drawImage(image, 0, 0);
  return { width: image.width, height: image.height, data: Array.from(context.getImageData(0, 0, image.width, image.height).data) };
}
