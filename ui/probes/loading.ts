declare global {
  interface Window {
    zvLoadingSeen?: string[];
  }
}

/**
 * Notes, from now on, the first time the loading spinner and then the screen's title (its h1) are in
 * the document. Installed as an init script it sees the spinner however late a test gets to look.
 */
export function watchLoading(): void {
  const seen: string[] = [];
  const note = () => {
    if (!seen.includes("spinner") && document.querySelector('[role="status"][aria-label="Loading"]')) seen.push("spinner");
    if (!seen.includes("title") && document.querySelector("main h1")) seen.push("title");
  };
  new MutationObserver(note).observe(document, { subtree: true, childList: true });
  window.zvLoadingSeen = seen;
}

/** What watchLoading has noted so far, in order. */
export function loadingSeen(): string[] {
  return window.zvLoadingSeen ?? [];
}
