import { m, useMotionTemplate, useMotionValue } from "motion/react";
import type { ComponentProps, MouseEvent } from "react";
import { cn } from "../lib";

export type SpotlightCardProps = ComponentProps<"div">;

const HIGHLIGHT = "color-mix(in srgb, var(--color-zv-yellow) 15%, transparent)";

/**
 * The framed card that lights up around the pointer. The light follows through motion values, so
 * pointer moves never re-render the card's children.
 */
export function SpotlightCard({
  className,
  children,
  onMouseMove,
  onMouseEnter,
  onMouseLeave,
  ...props
}: SpotlightCardProps) {
  const x = useMotionValue(0);
  const y = useMotionValue(0);
  // The CSS transition eases the opacity that motion writes to the style.
  const opacity = useMotionValue(0);
  const background = useMotionTemplate`radial-gradient(600px circle at ${x}px ${y}px, ${HIGHLIGHT}, transparent 40%)`;

  const follow = (event: MouseEvent<HTMLDivElement>) => {
    onMouseMove?.(event);
    const { left, top } = event.currentTarget.getBoundingClientRect();
    x.set(event.clientX - left);
    y.set(event.clientY - top);
  };
  const enter = (event: MouseEvent<HTMLDivElement>) => {
    onMouseEnter?.(event);
    opacity.set(1);
  };
  const leave = (event: MouseEvent<HTMLDivElement>) => {
    onMouseLeave?.(event);
    opacity.set(0);
  };

  return (
    <div
      data-slot="spotlight-card"
      className={cn("relative overflow-hidden rounded-xl border border-border bg-dark-card", className)}
      onMouseMove={follow}
      onMouseEnter={enter}
      onMouseLeave={leave}
      {...props}
    >
      {/* Spans the border too: its origin is the card's outer corner, where the pointer is measured from. */}
      <m.div
        aria-hidden="true"
        data-slot="spotlight"
        className="pointer-events-none absolute -inset-px transition-opacity duration-300"
        style={{ opacity, background }}
      />
      {children}
    </div>
  );
}
