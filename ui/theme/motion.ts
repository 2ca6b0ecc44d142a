import { spring, type TargetAndTransition, type Transition } from "motion/react";
import type { CSSProperties } from "react";

/** The narrow-width menu panel sliding in and out. */
export const slide: Transition = { duration: 0.3, ease: "easeInOut" };

/** An element gliding to its new place when a list changes. */
export const layoutGlide: Transition = { duration: 0.45, ease: [0.4, 0, 0.1, 1] };

/** The active tab's highlight moving to the tab chosen. */
export const tabHighlightSpring: Transition = { type: "spring", bounce: 0.3, duration: 0.6 };

/** A table row fading in with its highlight, or out before it goes. */
export const rowFade: Transition = { duration: 0.3, ease: "easeInOut" };

/** Seconds between the entrances of a list's items. */
const STAGGER_S = 0.1;

/**
 * The delay of the style sheet's entrance for the item at `index` of a list whose items enter one after
 * another, `after` seconds later still: a style for the item.
 */
export function staggered(index: number, after = 0): CSSProperties {
  return { animationDelay: `${STAGGER_S * index + after}s` };
}

/** How an element enters and, under AnimatePresence, leaves: spread onto a motion element. */
export type Entrance = { initial: TargetAndTransition; animate: TargetAndTransition; exit: TargetAndTransition };

function entrance(hidden: TargetAndTransition, shown: TargetAndTransition): Entrance {
  return { initial: hidden, animate: shown, exit: hidden };
}

/** Fading in from `offset` to the left of its place: pixels, or a share of its width such as "100%". */
export function fromLeft(offset: number | `${number}%` = 20): Entrance {
  return entrance({ opacity: 0, x: typeof offset === "number" ? -offset : `-${offset}` }, { opacity: 1, x: 0 });
}

/** Fading in where it stands. */
export const fadeIn: Entrance = entrance({ opacity: 0 }, { opacity: 1 });

/**
 * The springs the style sheet's animations run on, by the custom property that carries each: position
 * and offset, scale, and a dialog's panel (scale, opacity and offset together).
 */
const styleSheetSprings = {
  "--zv-offset-spring": { stiffness: 500, damping: 25, restSpeed: 10 },
  "--zv-scale-spring": { stiffness: 550, damping: 30 },
  "--zv-panel-spring": { damping: 25, stiffness: 300 },
} as const;

/**
 * Gives the style sheet's animations (boxes, entrances, cards, dialog panels) the interface's springs,
 * each traced by motion into a CSS duration and linear() curve on a custom property of `root`. Run once
 * by each entry script.
 */
export function setStyleSheetSprings(root: HTMLElement = document.documentElement): void {
  for (const [property, options] of Object.entries(styleSheetSprings)) {
    root.style.setProperty(property, String(spring({ ...options, keyframes: [0, 1] })));
  }
}
