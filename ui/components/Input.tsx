import { m, useMotionTemplate, useMotionValue } from "motion/react";
import type { ComponentProps, MouseEvent } from "react";
import { cn, singleLineChange } from "../lib";
import { useFieldNames } from "./Field";

export type InputProps = ComponentProps<"input">;

const GLOW_RADIUS = 100;

/**
 * The dialog text field. Its 2 px frame carries a yellow glow around the pointer; the field covers
 * everything inside the frame, so the glow shows only on the ring. The glow moves through motion
 * values, so pointer moves never re-render the field. A tab that arrives in it becomes a space.
 */
export function Input({ type = "text", className, onChange, ...props }: InputProps) {
  const names = useFieldNames();
  const x = useMotionValue(0);
  const y = useMotionValue(0);
  const radius = useMotionValue(0);
  const background = useMotionTemplate`radial-gradient(${radius}px circle at ${x}px ${y}px, var(--zv-yellow), transparent 80%)`;

  const follow = (event: MouseEvent<HTMLDivElement>) => {
    const { left, top } = event.currentTarget.getBoundingClientRect();
    x.set(event.clientX - left);
    y.set(event.clientY - top);
  };

  return (
    <m.div
      data-slot="input-frame"
      className="group/input rounded-lg p-[2px]"
      style={{ background }}
      onMouseMove={follow}
      onMouseEnter={() => radius.set(GLOW_RADIUS)}
      onMouseLeave={() => radius.set(0)}
    >
      <input
        type={type}
        {...names}
        className={cn(
          // The dark scheme draws what the platform adds to a field (the stepper of a number) dark too.
          "flex h-10 w-full rounded-md border-none bg-dark-primary px-3 py-2 text-sm text-white shadow-input scheme-dark",
          "placeholder:text-zinc-500 transition-[color,background-color,border-color,box-shadow] duration-400",
          "group-hover/input:shadow-none focus:shadow-none focus:ring-2 focus:ring-zv-yellow focus:outline-none",
          "disabled:cursor-not-allowed disabled:opacity-50",
          className,
        )}
        {...props}
        onChange={singleLineChange(onChange)}
      />
    </m.div>
  );
}
Input.displayName = "Input";
