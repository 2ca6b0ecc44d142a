import { useFieldNames } from "../../components";
import { cn } from "../../lib";

const thumb =
  "[&::-webkit-slider-thumb]:size-4 [&::-webkit-slider-thumb]:appearance-none [&::-webkit-slider-thumb]:rounded-full " +
  "[&::-webkit-slider-thumb]:bg-zv-yellow [&::-moz-range-thumb]:size-4 [&::-moz-range-thumb]:rounded-full " +
  "[&::-moz-range-thumb]:border-0 [&::-moz-range-thumb]:bg-zv-yellow";

/** The auto-complete threshold, 10 to 100 items in steps of 5, with its reading; named by its Field. */
export function ThresholdSlider({ value, onChange }: { value: number; onChange: (value: number) => void }) {
  const names = useFieldNames();
  return (
    <div className="flex items-center gap-4">
      <input
        {...names}
        type="range"
        min={10}
        max={100}
        step={5}
        value={value}
        aria-valuetext={`${value} items`}
        onChange={(event) => onChange(Math.round(Number(event.target.value)))}
        className={cn(
          "h-2 flex-1 cursor-pointer appearance-none rounded-full bg-bg-tertiary focus:outline-none focus-visible:ring-2 focus-visible:ring-zv-yellow",
          thumb,
        )}
      />
      <span className="w-16 text-right font-medium text-text-primary">{value} items</span>
    </div>
  );
}
