import type { Transition } from "motion/react";

/** Widths, opacity and colours: 0.3 s on the default curve. */
export const fade: Transition = { duration: 0.3, ease: [0.25, 0.1, 0.35, 1] };

/** The narrow-width menu panel sliding in and out. */
export const slide: Transition = { duration: 0.3, ease: "easeInOut" };
