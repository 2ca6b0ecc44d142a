import type { ComponentProps, MouseEvent } from "react";
import { cn } from "../lib";

export type LabelProps = ComponentProps<"label">;

const CONTROLS = "button, input, select, textarea";

export function Label({ className, onMouseDown, ...props }: LabelProps) {
  // A double click on the label's own text must not select it; controls inside it keep theirs.
  const preventTextSelection = (event: MouseEvent<HTMLLabelElement>) => {
    onMouseDown?.(event);
    const target = event.target as Element;
    if (!event.defaultPrevented && event.detail > 1 && !target.closest(CONTROLS)) event.preventDefault();
  };
  return (
    <label
      data-slot="label"
      className={cn("block text-sm leading-none font-medium text-white", className)}
      onMouseDown={preventTextSelection}
      {...props}
    />
  );
}
Label.displayName = "Label";
