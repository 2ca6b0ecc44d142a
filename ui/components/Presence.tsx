import { usePresence } from "motion/react";
import { useCallback, useEffect, useLayoutEffect, useRef, type AnimationEvent, type ComponentProps, type CSSProperties } from "react";
import type { CssEntrance } from "../theme";

type PresenceOptions = {
  /** Plays the entrance when first drawn (default); an element drawn again, say scrolled back into view, does not. */
  enter?: boolean;
  /** Taken away by its owner rather than by AnimatePresence: the exit plays, then `onLeft` runs. */
  leaving?: boolean;
  onLeft?: () => void;
};

export type PresenceAttributes<E extends HTMLElement> = {
  ref: (element: E | null) => void;
  "data-presence"?: "enter" | "exit";
  style: CSSProperties;
  onAnimationEnd: (event: AnimationEvent<E>) => void;
};

/**
 * The entrance and exit of an element that comes and goes, drawn by the style sheet: spread the result
 * onto the element. Under AnimatePresence the element stays until its exit has played. Where nothing
 * plays (less motion asked for, an element not drawn, a document without animations) it goes at once.
 */
export function usePresenceAnimation<E extends HTMLElement>(entrance: CssEntrance, { enter = true, leaving = false, onLeft }: PresenceOptions = {}): PresenceAttributes<E> {
  const [isPresent, safeToRemove] = usePresence();
  const exiting = leaving || !isPresent;
  const element = useRef<E | null>(null);
  const done = useRef({ safeToRemove, onLeft });
  useLayoutEffect(() => {
    done.current = { safeToRemove, onLeft };
  });
  const finish = useCallback(() => {
    done.current.safeToRemove?.();
    done.current.onLeft?.();
  }, []);

  // Nothing to wait for: it goes in a task of its own, as it would at the end of an animation, once
  // AnimatePresence has taken note of the exit.
  useEffect(() => {
    if (!exiting) return;
    const running = element.current?.getAnimations?.().some((animation) => animation.playState === "running") ?? false;
    if (running) return;
    const task = setTimeout(finish, 0);
    return () => clearTimeout(task);
  }, [exiting, finish]);

  const onAnimationEnd = useCallback(
    (event: AnimationEvent<E>) => {
      if (exiting && event.target === event.currentTarget && event.animationName.startsWith("zv-")) finish();
    },
    [exiting, finish],
  );
  const ref = useCallback((node: E | null) => {
    element.current = node;
  }, []);

  return {
    ref,
    "data-presence": exiting ? "exit" : enter ? "enter" : undefined,
    style: { ...entrance.from, "--zv-presence-timing": entrance.timing } as CSSProperties,
    onAnimationEnd,
  };
}

export type PresenceProps = Omit<ComponentProps<"div">, "ref"> & { entrance: CssEntrance };

/** A box that enters and leaves by the style sheet; a direct child of AnimatePresence. */
export function Presence({ entrance, style, ...props }: PresenceProps) {
  const presence = usePresenceAnimation<HTMLDivElement>(entrance);
  return <div {...props} {...presence} style={{ ...presence.style, ...style }} />;
}
