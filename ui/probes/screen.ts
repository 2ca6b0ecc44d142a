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
