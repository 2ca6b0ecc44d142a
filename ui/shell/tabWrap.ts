import { useEffect } from "react";
import { isTabKey, tabbables } from "../components";

/**
 * Tab from the last control goes on to the first, and Shift+Tab from the first to the last. Without
 * this the web view's own Tab stop after the page's end takes the focus, where a screen reader finds
 * nothing to say. An open dialog keeps the focus within itself.
 */
export function useTabWrap(): void {
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (!isTabKey(event) || event.defaultPrevented) return;
      if (document.querySelector('[aria-modal="true"]') !== null) return;
      const stops = tabbables(document.body);
      const [first, last] = [stops[0], stops[stops.length - 1]];
      if (first === undefined || last === undefined) return;
      const next = event.shiftKey ? (document.activeElement === first ? last : null) : document.activeElement === last ? first : null;
      if (next === null) return;
      event.preventDefault();
      next.focus();
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, []);
}
