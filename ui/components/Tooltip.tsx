import { useCallback, useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { cn } from "../lib";
import { underDialog, whenDialogOpens } from "./dialogFocus";

/** How long the pointer rests on a trigger before its tooltip shows, as the desktop's own tooltips wait. */
export const TOOLTIP_DELAY_MS = 500;
const GAP = 6;
const MARGIN = 4;

export type TooltipProps = {
  /** The tooltip's text; the trigger keeps its own accessible name. */
  text: string;
  /** The trigger: one control. */
  children: ReactNode;
  className?: string;
};

/**
 * A hover tooltip drawn by the page as part of its trigger, so it goes when the trigger goes. It shows
 * once the pointer has rested on the trigger for TOOLTIP_DELAY_MS, or at once when the keyboard
 * brings the focus to it, above the trigger (below where there is no room), and goes when the pointer
 * or the focus leaves, the trigger is pressed, Escape is pressed, the page scrolls, or a dialog opens.
 */
export function Tooltip({ text, children, className }: TooltipProps) {
  const [shown, setShown] = useState(false);
  const [at, setAt] = useState<{ left: number; top: number } | null>(null);
  const wrapper = useRef<HTMLSpanElement>(null);
  const tip = useRef<HTMLDivElement>(null);
  const timer = useRef<number | undefined>(undefined);

  const trigger = () => wrapper.current?.firstElementChild ?? null;
  const hide = useCallback(() => {
    window.clearTimeout(timer.current);
    setShown(false);
    setAt(null);
  }, []);
  const show = () => {
    const control = trigger();
    if (control && !underDialog(control)) setShown(true);
  };

  useEffect(() => () => window.clearTimeout(timer.current), []);

  // While shown: anything that moves the page or opens a dialog over it takes the tooltip away.
  useEffect(() => {
    if (!shown) return;
    const onKey = (event: KeyboardEvent) => event.key === "Escape" && hide();
    window.addEventListener("keydown", onKey, true);
    window.addEventListener("scroll", hide, true);
    window.addEventListener("resize", hide);
    const stop = whenDialogOpens(hide);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      window.removeEventListener("scroll", hide, true);
      window.removeEventListener("resize", hide);
      stop();
    };
  }, [shown, hide]);

  // Placed once drawn, when its size is known: centred over the trigger, inside the viewport.
  useLayoutEffect(() => {
    const control = trigger();
    if (!shown || !tip.current || !control) return;
    const box = control.getBoundingClientRect();
    const { width, height } = tip.current.getBoundingClientRect();
    const left = Math.min(Math.max(box.left + box.width / 2 - width / 2, MARGIN), window.innerWidth - width - MARGIN);
    const above = box.top - GAP - height;
    setAt({ left, top: above >= MARGIN ? above : box.bottom + GAP });
  }, [shown]);

  return (
    <span
      ref={wrapper}
      data-slot="tooltip-trigger"
      className={cn("inline-flex", className)}
      onPointerEnter={(event) => {
        if (event.pointerType !== "mouse") return;
        window.clearTimeout(timer.current);
        timer.current = window.setTimeout(show, TOOLTIP_DELAY_MS);
      }}
      onPointerLeave={hide}
      onPointerDown={hide}
      onFocus={(event) => {
        if (event.target.matches(":focus-visible")) show();
      }}
      onBlur={hide}
    >
      {children}
      {shown &&
        createPortal(
          <div
            ref={tip}
            role="tooltip"
            data-slot="tooltip"
            className="pointer-events-none fixed z-60 rounded border border-border bg-bg-card px-2 py-1 text-xs whitespace-nowrap text-text-primary"
            style={at ? { left: at.left, top: at.top } : { left: 0, top: 0, visibility: "hidden" }}
          >
            {text}
          </div>,
          document.body,
        )}
    </span>
  );
}
Tooltip.displayName = "Tooltip";
