import type { ComponentProps } from "react";
import { cn } from "../lib";
import { useFieldNames } from "./Field";
import { fieldBoxClasses } from "./fieldBox";

export type TextareaProps = ComponentProps<"textarea">;

/** A multi-line field; a Field around it gives its label. */
export function Textarea({ className, ...props }: TextareaProps) {
  const names = useFieldNames();
  return (
    <div className="w-full">
      <textarea
        {...names}
        className={cn(fieldBoxClasses, "cursor-text resize-none placeholder:text-text-muted", className)}
        {...props}
      />
    </div>
  );
}
Textarea.displayName = "Textarea";
