/** The width of the desktop column (70 collapsed, 300 open), or null without one. */
export function columnWidth(): number | null {
  return document.querySelector("aside")?.getBoundingClientRect().width ?? null;
}
