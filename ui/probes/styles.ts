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
