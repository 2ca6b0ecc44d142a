import type { Browser } from "./session";

/** The accessible name of the focused element, as the engine computes it ("" for the page itself). */
export async function focusedName(browser: Browser): Promise<string> {
  const element = await browser.$(() => document.activeElement as HTMLElement);
  return element.getComputedLabel().catch(() => "");
}
