import type { Transition } from "motion/react";

/** Widths, opacity and colours: 0.3 s on the default curve. */
export const fade: Transition = { duration: 0.3, ease: [0.25, 0.1, 0.35, 1] };

/** The narrow-width menu panel sliding in and out. */
export const slide: Transition = { duration: 0.3, ease: "easeInOut" };

/** Position, translation and rotation. */
export const positionSpring: Transition = { type: "spring", stiffness: 500, damping: 25, restSpeed: 10 };

/** Scale. */
export const scaleSpring: Transition = { type: "spring", stiffness: 550, damping: 30 };

/** An element gliding to its new place when a list changes. */
export const layoutGlide: Transition = { duration: 0.45, ease: [0.4, 0, 0.1, 1] };
