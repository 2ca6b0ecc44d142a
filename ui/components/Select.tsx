import { useId, type ComponentProps } from "react";
import { cn } from "../lib";
import type { SelectOption } from "../model";
import { useFieldLabelId } from "./Field";
import { fieldBoxClasses, fieldLabelClasses } from "./fieldBox";

export type SelectProps = Omit<ComponentProps<"select">, "children"> & {
  options: SelectOption[];
  label?: string;
};

export function Select({ options, label, className, id, ...props }: SelectProps) {
  const fallbackId = useId();
  const labelledBy = useFieldLabelId();
  const selectId = id ?? fallbackId;
  return (
    <div className="w-full">
      {label !== undefined && (
        <label htmlFor={selectId} className={fieldLabelClasses}>
          {label}
        </label>
      )}
      <select
        id={selectId}
        aria-labelledby={label === undefined ? labelledBy : undefined}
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
