import type { Locator, Page } from "@playwright/test";

/** Computed values of the named style properties. */
export function computed(locator: Locator, properties: string[]): Promise<Record<string, string>> {
  return locator.evaluate((element, names) => {
    const style = getComputedStyle(element);
    return Object.fromEntries(names.map((name) => [name, style.getPropertyValue(name)]));
  }, properties);
}

/** Any CSS colour (oklch, color-mix results included) as 8-bit [r, g, b, a], as the browser paints it. */
export function rgba(page: Page, colour: string): Promise<number[]> {
  return page.evaluate((value) => {
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = 1;
    const context = canvas.getContext("2d")!;
    context.fillStyle = value;
    context.fillRect(0, 0, 1, 1);
    return Array.from(context.getImageData(0, 0, 1, 1).data);
  }, colour);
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
  const { width, height, data } = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d")!;
    context.drawImage(image, 0, 0);
    return { width: image.width, height: image.height, data: Array.from(context.getImageData(0, 0, image.width, image.height).data) };
  }, png.toString("base64"));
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
  return locator.evaluate((element) => {
    const m = new DOMMatrix(getComputedStyle(element).transform);
    const degrees = 180 / Math.PI;
    return { aboutY: Math.atan2(-m.m13, m.m11) * degrees, aboutX: Math.asin(-m.m32) * degrees };
  });
}
