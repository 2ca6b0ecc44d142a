import { cn } from "../lib";
import { useSidebar } from "./SidebarContext";

// A transition of the style sheet: WebKit keeps memory behind every animation a script starts, and
// the column opens and closes at every visit to a screen.
const fading =
  "transition-[opacity,display] transition-discrete duration-300 ease-fade starting:opacity-0";

/**
 * The class of texts that show only while the sidebar is open: back in the layout at once and fading
 * in; fading out and only then leaving the layout.
 */
export function useLabelVisibility(display: "inline" | "block"): string {
  const { open, animate } = useSidebar();
  const shown = !animate || open;
  return cn(fading, shown ? [display, "opacity-100"] : "hidden opacity-0");
}
