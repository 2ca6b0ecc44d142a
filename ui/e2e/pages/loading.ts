import type { Page } from "@playwright/test";

/**
 * Notes, from the document's first node on, whether the loading spinner and then the screen's
 * title (its h1) appear, so a test sees the spinner however late it gets to look.
 */
export async function watchLoading(page: Page): Promise<() => Promise<string[]>> {
  await page.addInitScript(() => {
    const seen: string[] = [];
    const note = () => {
      if (!seen.includes("spinner") && document.querySelector('[role="status"][aria-label="Loading"]')) seen.push("spinner");
      if (!seen.includes("title") && document.querySelector("main h1")) seen.push("title");
    };
    new MutationObserver(note).observe(document, { subtree: true, childList: true });
    Object.assign(window, { loadingSeen: seen });
  });
  return () => page.evaluate(() => (window as unknown as { loadingSeen: string[] }).loadingSeen);
}
