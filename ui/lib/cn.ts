import { clsx, type ClassValue } from "clsx";
import { extendTailwindMerge } from "tailwind-merge";

// The theme's own shadow and animation names must be known to the merger: otherwise "shadow-input"
// would be read as a shadow colour and survive (or be dropped by) a caller's shadow class.
const merge = extendTailwindMerge({
  extend: {
    theme: {
      shadow: ["input"],
      animate: ["border-beam"],
    },
  },
});

/** Merges class lists; later entries (the caller's extra style) win property by property. */
export function cn(...inputs: ClassValue[]): string {
  return merge(clsx(inputs));
}
