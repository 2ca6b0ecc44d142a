import type { ReactNode } from "react";
import { domLayout, LazyMotion, MotionConfig } from "motion/react";

/**
 * The motion features the interface uses, layout and shared-layout animations among them, for every
 * `m` component below; nothing is dragged, so the drag and pan gestures stay out of the script.
 * Strict: a full `motion` component would bring the whole library back. Whoever asks the system for
 * less motion gets no slides, springs or glides: elements take their new places at once.
 */
export function MotionFeatures({ children }: { children: ReactNode }) {
  return (
    <MotionConfig reducedMotion="user">
      <LazyMotion features={domLayout} strict>
        {children}
      </LazyMotion>
    </MotionConfig>
  );
}
