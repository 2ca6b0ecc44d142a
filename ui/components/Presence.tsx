import { usePresence } from "motion/react";
import { useEffect, useRef, type AnimationEvent, type ComponentProps } from "react";
import { cn } from "../lib";

export type PresenceProps = Omit<ComponentProps<"div">, "ref"> & {
  /** Class of the style sheet's entrance animations, and of its exit animations. */
  enter: string;
  exit: string;
};

/** How many animations the style sheet plays on the element: none where it names none. */
function animationCount(element: Element): number {
  const names = getComputedStyle(element).animationName;
  return names === "" || names === "none" ? 0 : names.split(",").length;
}

/**
 * A box that comes and goes under AnimatePresence, entering and leaving by the style sheet's own
 * animations. WebKit keeps memory behind every animation a script starts (motion's Web Animations,
 * styles written frame by frame) and none behind the style sheet's, so a box that comes back all
 * day is drawn this way. It goes once every animation of its exit has ended, at once if none plays.
 */
export function Presence({ enter, exit, className, onAnimationEnd, ...props }: PresenceProps) {
  const [isPresent, safeToRemove] = usePresence();
  const box = useRef<HTMLDivElement>(null);
  const ended = useRef(0);

  // After AnimatePresence has taken note of the exit, which it does once its children's layout effects have run.
  useEffect(() => {
    if (isPresent) return;
    ended.current = 0;
    if (box.current === null || animationCount(box.current) === 0) safeToRemove?.();
  }, [isPresent, safeToRemove]);

  const end = (event: AnimationEvent<HTMLDivElement>) => {
    onAnimationEnd?.(event);
    if (isPresent || event.target !== event.currentTarget) return;
    ended.current += 1;
    if (ended.current >= animationCount(event.currentTarget)) safeToRemove?.();
  };

  return <div {...props} ref={box} className={cn(className, isPresent ? enter : exit)} onAnimationEnd={end} />;
}
