import { m } from "motion/react";
import { useId } from "react";
import { cn } from "../../lib";

export function NotificationSwitch({ on, onToggle }: { on: boolean; onToggle: () => void }) {
  const labelId = useId();
  const hintId = useId();
  return (
    <div className="flex items-center justify-between">
      <div>
        <p id={labelId} className="font-medium text-text-primary">
          Enable Notifications
        </p>
        <p id={hintId} className="text-sm text-text-muted">
          Receive alerts for sales, shipments, and more
        </p>
      </div>
      <button
        type="button"
        role="switch"
        aria-checked={on}
        aria-labelledby={labelId}
        aria-describedby={hintId}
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
    </div>
  );
}
