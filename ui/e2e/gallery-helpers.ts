import type { Locator, Page } from "@playwright/test";
import { computedStyles, decodePng, paintedColour, tiltAngles as tiltAnglesOf } from "../probes";

/** Computed values of the named style properties. */
export function computed(locator: Locator, properties: string[]): Promise<Record<string, string>> {
  return locator.evaluate(computedStyles, properties);
}

/** Any CSS colour (oklch, color-mix results included) as 8-bit [r, g, b, a], as the browser paints it. */
export function rgba(page: Page, colour: string): Promise<number[]> {
  return page.evaluate(paintedColour, colour);
}

/** The layers of a computed box-shadow, without the transparent placeholders Tailwind keeps. */
export function shadowLayers(boxShadow: string): string[] {
  if (boxShadow === "none") return [];
  const layers: string[] = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i < boxShadow.length; i += 1) {
    const c = boxShadow[i];
    if (c === "(") depth += 1;
    else if (c === ")") depth -= 1;
    else if (c === "," && depth === 0) {
      layers.push(boxShadow.slice(start, i).trim());
      start = i + 1;
    }
  }
  layers.push(boxShadow.slice(start).trim());
  return layers.filter((layer) => !layer.startsWith("rgba(0, 0, 0, 0) 0px 0px 0px 0px"));
}

export type Pixels = { width: number; height: number; at: (x: number, y: number) => number[] };

/** The painted pixels of an element, read back through a canvas in the page. */
export async function pixels(page: Page, locator: Locator): Promise<Pixels> {
  const png = await locator.screenshot();
  const { width, height, data } = await page.evaluate(decodePng, png.toString("base64"));
  return {
    width,
    height,
    at: (x, y) => data.slice((y * width + x) * 4, (y * width + x) * 4 + 4),
  };
}

/** Largest channel difference between two colours. */
export function colourDistance(a: number[], b: number[]): number {
  return Math.max(...a.slice(0, 3).map((channel, i) => Math.abs(channel - b[i])));
}

/** Tilt of an element from its computed transform: rotation about the vertical and horizontal axes, in degrees. */
export function tiltAngles(locator: Locator): Promise<{ aboutY: number; aboutX: number }> {
  return locator.evaluate(tiltAnglesOf);
}
