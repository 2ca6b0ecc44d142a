import { useRef, type CSSProperties, type FocusEvent, type ReactNode } from "react";
import { cn } from "../lib";
import { useSidebar } from "./SidebarContext";

/**
 * The column from 768 px on: 300 px while open, 70 px otherwise. It opens while the pointer is over
 * it or the keyboard's focus is in it, and closes once both have left. Focus a pointer gave (a
 * clicked link keeps it) does not count, so the column still follows the pointer alone. The width
 * moves by a transition of the style sheet, from 300 px at start.
 */
export function DesktopSidebar({ className, children }: { className?: string; children: ReactNode }) {
  const { open, setOpen, animate } = useSidebar();
  const pointerInside = useRef(false);
  const keyboardInside = useRef(false);
  const follow = () => setOpen(pointerInside.current || keyboardInside.current);
  const onPointer = (inside: boolean) => {
    pointerInside.current = inside;
    follow();
  };
  const onFocus = (event: FocusEvent<HTMLElement>) => {
    keyboardInside.current = event.target.matches(":focus-visible");
    follow();
  };
  const onBlur = (event: FocusEvent<HTMLElement>) => {
    if (event.currentTarget.contains(event.relatedTarget)) return;
    keyboardInside.current = false;
    follow();
  };
  return (
    <aside
      className={cn(
        "hidden h-full w-(--zv-column) shrink-0 flex-col border-r border-border bg-bg-secondary p-4 md:flex",
        "transition-[width] duration-300 ease-fade starting:w-[300px]",
        className,
      )}
      style={{ "--zv-column": animate && !open ? "70px" : "300px" } as CSSProperties}
      onMouseEnter={() => onPointer(true)}
      onMouseLeave={() => onPointer(false)}
      onFocus={onFocus}
      onBlur={onBlur}
    >
      {children}
    </aside>
  );
}
