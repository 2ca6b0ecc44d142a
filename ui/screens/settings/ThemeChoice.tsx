import { useFieldNames } from "../../components";
import { cn } from "../../lib";
import type { AppSettings } from "../../model";

type Theme = AppSettings["theme"];

const choices: { value: Theme; caption: string; preview: string }[] = [
  { value: "dark", caption: "Dark", preview: "bg-bg-primary border-border" },
  { value: "light", caption: "Light", preview: "bg-white border-gray-200" },
];

/** The two theme buttons, a group named by its Field. */
export function ThemeChoice({ theme, onChoose }: { theme: Theme; onChoose: (theme: Theme) => void }) {
  return (
    <div role="group" {...useFieldNames()} className="flex gap-4">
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
  );
}
