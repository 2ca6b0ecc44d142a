import { motion } from "motion/react";
import type { ReactNode } from "react";
import { cn } from "../components";
import { fade } from "../theme";
import { useSidebar } from "./SidebarContext";

/** The column from 768 px on: 300 px while open, 70 px otherwise, following the pointer. */
export function DesktopSidebar({ className, children }: { className?: string; children: ReactNode }) {
  const { open, setOpen, animate } = useSidebar();
  return (
    <motion.aside
      className={cn(
        "hidden h-full shrink-0 flex-col border-r border-border bg-bg-secondary p-4 md:flex",
        className,
      )}
      initial={{ width: "300px" }}
      animate={{ width: animate && !open ? "70px" : "300px" }}
      transition={fade}
      onMouseEnter={() => setOpen(true)}
      onMouseLeave={() => setOpen(false)}
    >
      {children}
    </motion.aside>
  );
}
