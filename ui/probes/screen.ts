/**
 * The screens the sidebar's column opens, in its order, by the label of their link: the path each
 * opens and its title, its level-one heading (undefined for Build, titled with the pallet it builds).
 * Every layer's tests take a screen's path from here.
 */
export const screens = {
  Dashboard: { path: "/", title: "Dashboard" },
  Pallets: { path: "/pallets", title: "Pallets" },
  Build: { path: "/build", title: undefined },
  Items: { path: "/items", title: "Items" },
  Sales: { path: "/sales", title: "Sales" },
  Reports: { path: "/reports", title: "Reports" },
  Settings: { path: "/settings", title: "Settings" },
} as const satisfies Record<string, { path: string; title: string | undefined }>;

export type ScreenLabel = keyof typeof screens;

declare global {
  interface Window {
    zvLoadingSeen?: string[];
    zvMarked?: boolean;
  }
}

/**
 * What the window shows: the path, the screen's title (its level-one heading, null before it is
 * drawn), whether the content area still shows the loading spinner, and the sidebar link marked as
 * the current page.
 */
export function shownScreen(): { path: string; title: string | null; loading: boolean; activeLink: string | null } {
  return {
    path: location.pathname,
    title: document.querySelector("main h1")?.textContent ?? null,
    loading: document.querySelector('main [role="status"][aria-label="Loading"]') !== null,
    activeLink: document.querySelector('aside nav a[aria-current="page"]')?.getAttribute("href") ?? null,
  };
}

/** The width of the desktop column (70 collapsed, 300 open), or null without one. */
export function columnWidth(): number | null {
  return document.querySelector("aside")?.getBoundingClientRect().width ?? null;
}

/** Whether the app's own page has loaded from its content scheme, and what it measures. */
export function pageMetrics(): { loaded: boolean; ratio: number; width: number; height: number } {
  return {
    loaded: location.protocol === "zelvastack:" && document.readyState === "complete",
    ratio: devicePixelRatio,
    width: innerWidth,
    height: innerHeight,
  };
}

/**
 * The path of the file an image (or the first element matching a selector) shows once it has loaded
 * one, "" before.
 */
export function shownRendition(image: Element | string): string {
  const element = typeof image === "string" ? document.querySelector(image) : image;
  if (!(element instanceof HTMLImageElement)) return "";
  const { complete, naturalWidth, currentSrc } = element;
  return complete && naturalWidth > 0 ? new URL(currentSrc).pathname : "";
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

/** Shows the document at `address` in a frame 700 px wide over the page, for the layout below 768 px. */
export function openNarrowFrame(address: string): void {
  const frame = document.createElement("iframe");
  frame.id = "narrow";
  frame.src = address;
  frame.setAttribute("style", "position:fixed;left:0;top:0;width:700px;height:700px;border:0;z-index:1000");
  document.body.append(frame);
}

/** Removes the frame openNarrowFrame added. */
export function closeNarrowFrame(): void {
  document.getElementById("narrow")?.remove();
}

/** Where the narrow-width menu's panel starts, or null while it is closed. */
export function menuPanelLeft(): number | null {
  return document.querySelector('button[aria-label="Close menu"]')?.parentElement?.getBoundingClientRect().left ?? null;
}

/** The size of the view: the window's inner width and height. */
export function viewSize(): { width: number; height: number } {
  return { width: innerWidth, height: innerHeight };
}

/** Whether the document has the focus, and whether it is visible. */
export function pageVisibility(): { focused: boolean; visibility: DocumentVisibilityState } {
  return { focused: document.hasFocus(), visibility: document.visibilityState };
}

/** Whether the focus is in the sidebar's column. */
export function focusInColumn(): boolean {
  return document.activeElement?.closest("aside") != null;
}

/** The focused element (the body while nothing else is). */
export function focusedElement(): Element | null {
  return document.activeElement;
}

/** Whether the focus is in the content area. */
export function focusInContent(): boolean {
  return document.querySelector("main")?.contains(document.activeElement) ?? false;
}

/** Marks an element (data-marked); the mark goes with it when React replaces it. */
export function markElement(element: Element): void {
  element.setAttribute("data-marked", "");
}
