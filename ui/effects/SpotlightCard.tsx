import { useState, type HTMLAttributes, type MouseEvent } from "react";
import { cn } from "../components";

export type SpotlightCardProps = HTMLAttributes<HTMLDivElement>;

/** The framed card that lights up around the pointer. */
export function SpotlightCard({
  className,
  children,
  onMouseMove,
  onMouseEnter,
  onMouseLeave,
  ...props
}: SpotlightCardProps) {
  const [position, setPosition] = useState({ x: 0, y: 0 });
  const [opacity, setOpacity] = useState(0);

  const follow = (event: MouseEvent<HTMLDivElement>) => {
    onMouseMove?.(event);
    const { left, top } = event.currentTarget.getBoundingClientRect();
    setPosition({ x: event.clientX - left, y: event.clientY - top });
  };
  const enter = (event: MouseEvent<HTMLDivElement>) => {
    onMouseEnter?.(event);
    setOpacity(1);
  };
  const leave = (event: MouseEvent<HTMLDivElement>) => {
    onMouseLeave?.(event);
    setOpacity(0);
  };

  return (
    <div
      className={cn("relative overflow-hidden rounded-xl border border-border bg-dark-card", className)}
      onMouseMove={follow}
      onMouseEnter={enter}
      onMouseLeave={leave}
      {...props}
    >
      {/* Spans the border too: its origin is the card's outer corner, where the pointer is measured from. */}
      <div
        aria-hidden="true"
        data-spotlight=""
        className="pointer-events-none absolute -inset-px transition-opacity duration-300"
        style={{
          opacity,
          background: `radial-gradient(600px circle at ${position.x}px ${position.y}px, rgba(241, 196, 15, 0.15), transparent 40%)`,
        }}
      />
      {children}
    </div>
  );
}
