import { useId, type ComponentProps } from "react";
import { cn } from "../lib";
import { useFieldLabelId } from "./Field";
import { fieldBoxClasses, fieldLabelClasses } from "./fieldBox";

export type TextareaProps = ComponentProps<"textarea"> & { label?: string };

export function Textarea({ label, className, id, ...props }: TextareaProps) {
  const fallbackId = useId();
  const labelledBy = useFieldLabelId();
  const textareaId = id ?? fallbackId;
  return (
    <div className="w-full">
      {label !== undefined && (
        <label htmlFor={textareaId} className={fieldLabelClasses}>
          {label}
        </label>
      )}
      <textarea
        id={textareaId}
        aria-labelledby={label === undefined ? labelledBy : undefined}
        className={cn(fieldBoxClasses, "cursor-text resize-none placeholder:text-text-muted", className)}
        {...props}
      />
    </div>
  );
}
Textarea.displayName = "Textarea";
