import { AnimatePresence, m } from "motion/react";
import type { ReactNode } from "react";
import { Glyph } from "../components";
import { cn } from "../lib";
import { fromLeft, slide } from "../theme";
import { useSidebar } from "./SidebarContext";

/** Below 768 px: a 40 px bar whose "menu" glyph opens a full-viewport panel; only "x" closes it. */
export function MobileSidebar({ className, children }: { className?: string; children: ReactNode }) {
  const { open, setOpen } = useSidebar();
  return (
    // The narrow-width counterpart of the desktop column's aside: its bar and panel form one landmark.
    <div
      role="complementary"
      aria-label="Menu"
      className="flex h-10 w-full flex-row items-center justify-between bg-bg-secondary p-4 md:hidden"
    >
      <div className="z-20 flex w-full justify-end">
        <button type="button" aria-label="Open menu" className="cursor-pointer" onClick={() => setOpen(!open)}>
          <Glyph name="menu" className="size-6 text-text-primary" />
        </button>
      </div>
      <AnimatePresence>
        {open && (
          <m.div
            {...fromLeft("100%")}
            transition={slide}
            className={cn("fixed inset-0 z-100 flex h-full w-full flex-col bg-bg-secondary p-10", className)}
          >
            <button
              type="button"
              aria-label="Close menu"
              className="absolute top-10 right-10 z-50 cursor-pointer text-text-primary"
              onClick={() => setOpen(!open)}
            >
              <Glyph name="x" className="size-6" />
            </button>
            {children}
          </m.div>
        )}
      </AnimatePresence>
    </div>
  );
}
