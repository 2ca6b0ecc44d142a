import type { ReactNode } from "react";
import { domLayout, LazyMotion } from "motion/react";

/**
 * The motion features the interface uses, layout and shared-layout animations among them, for every
 * `m` component below; nothing is dragged, so the drag and pan gestures stay out of the script.
 * Strict: a full `motion` component would bring the whole library back.
 */
export function MotionFeatures({ children }: { children: ReactNode }) {
  return (
    <LazyMotion features={domLayout} strict>
      {children}
    </LazyMotion>
  );
}
