import { useRef, type ComponentProps } from "react";
import { cn } from "../lib";
import type { SelectOption } from "../model";
import { useRedrawKey } from "./selectRedraw";
import { useFieldNames } from "./Field";
import { fieldBoxClasses } from "./fieldBox";

export type SelectProps = Omit<ComponentProps<"select">, "children" | "ref"> & {
  options: SelectOption[];
};

/** A list box; a Field around it gives its label. */
export function Select({ options, className, ...props }: SelectProps) {
  const names = useFieldNames();
  const select = useRef<HTMLSelectElement>(null);
  const drawing = useRedrawKey(select);
  return (
    <div className="w-full">
      <select
        key={drawing}
        ref={select}
        {...names}
        className={cn(fieldBoxClasses, "cursor-pointer appearance-none", className)}
        {...props}
      >
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </div>
  );
}
Select.displayName = "Select";
