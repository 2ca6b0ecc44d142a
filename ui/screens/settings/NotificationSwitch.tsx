import { m } from "motion/react";
import { useFieldNames } from "../../components";
import { cn } from "../../lib";

/** An on/off switch, named and described by its Field. */
export function NotificationSwitch({ on, onToggle }: { on: boolean; onToggle: () => void }) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={on}
      {...useFieldNames()}
      onClick={onToggle}
      className={cn(
        "relative h-6 w-12 shrink-0 rounded-full transition-colors focus:outline-none focus-visible:ring-2 focus-visible:ring-zv-yellow focus-visible:ring-offset-2 focus-visible:ring-offset-dark-primary",
        on ? "bg-zv-yellow" : "bg-bg-tertiary",
      )}
    >
      <m.span
        data-slot="switch-knob"
        className="absolute top-1 left-1 size-4 rounded-full bg-white"
        initial={false}
        animate={{ x: on ? 24 : 0 }}
      />
    </button>
  );
}
