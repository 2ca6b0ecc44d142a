import { useLayoutEffect, useState, type RefObject } from "react";

/**
 * How far below the top of the scrolling content area (`main`) the element starts, followed as what
 * lies above it changes size (a found unit's box opening above the table, say).
 */
export function useScrollMargin(ref: RefObject<HTMLElement | null>): number {
  const [margin, setMargin] = useState(0);
  useLayoutEffect(() => {
    const element = ref.current;
    const scroller = element?.closest("main");
    if (!element || !scroller) return;
    const measure = () =>
      setMargin(Math.round(element.getBoundingClientRect().top - scroller.getBoundingClientRect().top + scroller.scrollTop));
    measure();
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(measure);
    observer.observe(scroller.firstElementChild ?? scroller);
    return () => observer.disconnect();
  }, [ref]);
  return margin;
}
