import { useId } from "react";
import { cn } from "../../lib";
import type { AppSettings } from "../../model";

type Theme = AppSettings["theme"];

const choices: { value: Theme; caption: string; preview: string }[] = [
  { value: "dark", caption: "Dark", preview: "bg-bg-primary border-border" },
  { value: "light", caption: "Light", preview: "bg-white border-gray-200" },
];

export function ThemeChoice({ theme, onChoose }: { theme: Theme; onChoose: (theme: Theme) => void }) {
  const labelId = useId();
  return (
    <div>
      <p id={labelId} className="mb-3 text-sm font-medium text-text-secondary">
        Theme
      </p>
      <div role="group" aria-labelledby={labelId} className="flex gap-4">
        {choices.map(({ value, caption, preview }) => (
          <button
            key={value}
            type="button"
            aria-pressed={theme === value}
            onClick={() => onChoose(value)}
            className={cn(
              "flex-1 rounded-lg border p-4 transition-all focus:outline-none focus-visible:ring-2 focus-visible:ring-zv-yellow",
              theme === value ? "border-zv-yellow bg-zv-yellow/10" : "border-border bg-bg-tertiary hover:border-zv-yellow/30",
            )}
          >
            <div className={cn("mb-3 flex h-20 w-full items-center justify-center rounded-lg border", preview)}>
              <div className="size-3 rounded-full bg-zv-yellow" />
            </div>
            <p className="text-sm font-medium text-text-primary">{caption}</p>
          </button>
        ))}
      </div>
      <p className="mt-2 text-xs text-text-muted">
        Note: Light theme coming soon. Currently only dark theme is supported.
      </p>
    </div>
  );
}
