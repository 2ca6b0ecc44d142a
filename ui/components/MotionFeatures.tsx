import type { ReactNode } from "react";
import { domMax, LazyMotion } from "motion/react";

/**
 * The motion features the interface uses, layout and shared-layout animations among them, for every
 * `m` component below. Strict: a full `motion` component would bring the whole library back.
 */
export function MotionFeatures({ children }: { children: ReactNode }) {
  return (
    <LazyMotion features={domMax} strict>
      {children}
    </LazyMotion>
  );
}
