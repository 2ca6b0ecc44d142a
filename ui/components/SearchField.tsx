import type { ComponentProps } from "react";
import { cn, singleLineChange } from "../lib";
import type { GlyphName } from "../model";
import { Glyph } from "./glyphs";

export type SearchFieldProps = ComponentProps<"input"> & {
  /** The 16 px glyph at the field's left: "search", or "scan" on the build screen. */
  glyph?: GlyphName;
  /** Merged over the wrapper, which fills the free width of its row. */
  className?: string;
  /** Merged over the text field itself. */
  inputClassName?: string;
};

/**
 * The search field of the list screens; every attribute but the class names goes to the text field.
 * A tab that arrives in it becomes a space.
 */
export function SearchField({
  glyph = "search",
  className,
  inputClassName,
  type = "text",
  onChange,
  ...props
}: SearchFieldProps) {
  return (
    <div className={cn("relative flex-1", className)}>
      <Glyph
        name={glyph}
        className="pointer-events-none absolute top-1/2 left-3 size-4 -translate-y-1/2 text-zinc-500"
      />
      <input
        type={type}
        className={cn(
          "w-full rounded-lg border border-border bg-dark-primary py-2.5 pr-4 pl-10 text-white",
          "placeholder:text-zinc-500 focus:border-zv-yellow focus:ring-2 focus:ring-zv-yellow focus:outline-none",
          inputClassName,
        )}
        {...props}
        onChange={singleLineChange(onChange)}
      />
    </div>
  );
}
