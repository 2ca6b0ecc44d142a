import { clsx, type ClassValue } from "clsx";
import { twMerge } from "tailwind-merge";

/** Merges class lists; later entries (the caller's extra style) win property by property. */
export function cn(...inputs: ClassValue[]): string {
  return twMerge(clsx(inputs));
}
