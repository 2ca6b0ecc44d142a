import { fade } from "../theme";
import { useSidebar } from "./SidebarContext";

/**
 * Motion props for texts that show only while the sidebar is open: back in the layout at once
 * and fading in; fading out and only then leaving the layout. They start visible, so the column
 * collapses from its full width after start.
 */
export function useLabelVisibility(display: "inline" | "block") {
  const { open, animate } = useSidebar();
  const shown = !animate || open;
  return {
    initial: { display, opacity: 1 },
    animate: { display: shown ? display : "none", opacity: shown ? 1 : 0 },
    transition: fade,
  };
}
