/** The keyboard focus ring of the sidebar's links: yellow, 2 px clear of the link on the column's colour. */
export const sidebarFocusRing =
  "outline-none focus-visible:ring-2 focus-visible:ring-zv-yellow focus-visible:ring-offset-2 focus-visible:ring-offset-bg-secondary";
