declare global {
  interface Window {
    zvMarked?: boolean;
  }
}

/** Marks the document shown now; the mark goes with it when another document replaces it. */
export function markDocument(): void {
  window.zvMarked = true;
}

/** Whether the document marked by markDocument is still the one shown. */
export function sameDocument(): boolean {
  return window.zvMarked === true;
}

/** Sets the document's title to `title`; with null, removes its title element, leaving it none. */
export function setDocumentTitle(title: string | null): void {
  if (title === null) document.querySelector("head > title")?.remove();
  else document.title = title;
}
