import { m } from "motion/react";
import { useRef, type FocusEvent, type ReactNode } from "react";
import { cn } from "../lib";
import { fade } from "../theme";
import { useSidebar } from "./SidebarContext";

/**
 * The column from 768 px on: 300 px while open, 70 px otherwise. It opens while the pointer is over
 * it or the keyboard's focus is in it, and closes once both have left. Focus a pointer gave (a
 * clicked link keeps it) does not count, so the column still follows the pointer alone.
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
    <m.aside
      className={cn(
        "hidden h-full shrink-0 flex-col border-r border-border bg-bg-secondary p-4 md:flex",
        className,
      )}
      initial={{ width: "300px" }}
      animate={{ width: animate && !open ? "70px" : "300px" }}
      transition={fade}
      onMouseEnter={() => onPointer(true)}
      onMouseLeave={() => onPointer(false)}
      onFocus={onFocus}
      onBlur={onBlur}
    >
      {children}
    </m.aside>
  );
}
