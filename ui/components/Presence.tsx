import { usePresence } from "motion/react";
import { useEffect, useRef, type AnimationEvent, type ComponentProps, type RefObject } from "react";
import { cn } from "../lib";

/** Marks a descendant whose own exit animations the presence waits for too, as a dialog's panel. */
export const presencePart = { "data-presence-part": "" } as const;

/** How many animations the style sheet plays on the element: none where it names none. */
function animationCount(element: Element): number {
  const names = getComputedStyle(element).animationName;
  return names === "" || names === "none" ? 0 : names.split(",").length;
}

function exitParts(box: Element): Element[] {
  return [box, ...box.querySelectorAll("[data-presence-part]")];
}

export type StyleSheetPresence<E extends HTMLElement> = {
  className: string;
  onAnimationEnd: (event: AnimationEvent<E>) => void;
  isPresent: boolean;
};

/**
 * An element that comes and goes under AnimatePresence, entering and leaving by the style sheet's own
 * animations. WebKit keeps memory behind every animation a script starts (motion's Web Animations,
 * styles written frame by frame) and none behind the style sheet's, so what comes back all day is
 * drawn this way. It goes once every exit animation of its own and of its parts has ended, at once if
 * none plays, and takes no pointer while it leaves. `ref` holds the element; give it `className`,
 * which carries `enter` or `exit`, and `onAnimationEnd`.
 */
export function useStyleSheetPresence<E extends HTMLElement>(
  ref: RefObject<E | null>,
  enter: string,
  exit: string,
  onAnimationEnd?: (event: AnimationEvent<E>) => void,
): StyleSheetPresence<E> {
  const [isPresent, safeToRemove] = usePresence();
  const expected = useRef(0);
  const ended = useRef(0);
  const exiting = useRef(false);

  // After AnimatePresence has taken note of the exit, which it does once its children's layout effects
  // have run. Counted once per exit: AnimatePresence hands out a new safeToRemove at each of its renders.
  useEffect(() => {
    if (isPresent || exiting.current) {
      exiting.current = !isPresent;
      return;
    }
    exiting.current = true;
    ended.current = 0;
    expected.current = ref.current === null ? 0 : exitParts(ref.current).reduce((sum, part) => sum + animationCount(part), 0);
    if (expected.current === 0) safeToRemove?.();
  }, [isPresent, safeToRemove, ref]);

  const end = (event: AnimationEvent<E>) => {
    onAnimationEnd?.(event);
    const target = event.target as Element;
    if (isPresent || (target !== event.currentTarget && !target.hasAttribute("data-presence-part"))) return;
    ended.current += 1;
    if (ended.current >= expected.current) safeToRemove?.();
  };

  // What is leaving takes no pointer: a click or a hover meant for what lies beneath reaches it at once.
  return { className: isPresent ? enter : cn(exit, "pointer-events-none"), onAnimationEnd: end, isPresent };
}

export type PresenceProps = Omit<ComponentProps<"div">, "ref"> & {
  /** Class of the style sheet's entrance animations, and of its exit animations. */
  enter: string;
  exit: string;
};

/** A box that enters and leaves by the style sheet's animations under AnimatePresence. */
export function Presence({ enter, exit, className, onAnimationEnd, ...props }: PresenceProps) {
  const box = useRef<HTMLDivElement>(null);
  const presence = useStyleSheetPresence(box, enter, exit, onAnimationEnd);
  return (
    <div {...props} ref={box} className={cn(className, presence.className)} onAnimationEnd={presence.onAnimationEnd} />
  );
}
