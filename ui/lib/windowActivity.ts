/**
 * Marks `root` with data-window="inactive" while the window is hidden (minimised, or on another
 * workspace) or another window has the keyboard focus, and "active" otherwise; the theme holds
 * perpetual animations still while it is inactive. Returns the function that stops watching.
 */
export function watchWindowActivity(root: HTMLElement = document.documentElement): () => void {
  const update = () => {
    root.dataset.window = document.visibilityState === "visible" && document.hasFocus() ? "active" : "inactive";
  };
  window.addEventListener("focus", update);
  window.addEventListener("blur", update);
  document.addEventListener("visibilitychange", update);
  update();
  return () => {
    window.removeEventListener("focus", update);
    window.removeEventListener("blur", update);
    document.removeEventListener("visibilitychange", update);
  };
}
