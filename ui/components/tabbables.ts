const TABBABLE = [
  "a[href]",
  "button:not([disabled])",
  "input:not([disabled]):not([type='hidden'])",
  "select:not([disabled])",
  "textarea:not([disabled])",
  "[tabindex]:not([tabindex='-1'])",
].join(",");

export function visible(element: Element): boolean {
  return !(element as HTMLElement).hidden && element.checkVisibility?.() !== false;
}

/** The shown elements inside `root` that Tab stops at, in document order. */
export function tabbables(root: Element): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(TABBABLE)).filter(visible);
}

/**
 * Whether a key press is Tab, however the engine names it: WebKitGTK under X11 reports Shift+Tab
 * (the keysym ISO_Left_Tab) with the key "Unidentified", and only its code says Tab.
 */
export function isTabKey(event: KeyboardEvent): boolean {
  if (event.ctrlKey || event.altKey || event.metaKey) return false;
  return event.key === "Tab" || event.code === "Tab";
}
