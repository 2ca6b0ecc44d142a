import { cn } from "../lib";
import { categoryFilterOptions, type CategoryFilter, type SelectOption } from "../model";
import { SearchField } from "./SearchField";
import { Select } from "./Select";

export type FilterChoice = {
  /** The list box's accessible name. */
  label: string;
  options: SelectOption[];
  value: string;
  onChange: (value: string) => void;
  /** Merged over the box's holder, 160 px wide unless given. */
  className?: string;
};

export type FilterBarProps = {
  search: { label: string; placeholder: string; value: string; onChange: (text: string) => void };
  /** The list boxes after the field; a screen that filters by text alone has none. */
  choices?: FilterChoice[];
};

/** The category list box of a filter row: "All Categories", then every category. */
export function categoryChoice(value: CategoryFilter, onChange: (category: CategoryFilter) => void): FilterChoice {
  // The box offers only the filter's values.
  return { label: "Category", options: categoryFilterOptions, value, onChange: (chosen) => onChange(chosen as CategoryFilter) };
}

/** A list screen's filter row: the search field taking the free width, then the list boxes. */
export function FilterBar({ search, choices = [] }: FilterBarProps) {
  return (
    <div data-slot="filter-bar" className="flex flex-col gap-4 md:flex-row">
      <SearchField
        placeholder={search.placeholder}
        aria-label={search.label}
        value={search.value}
        onChange={(event) => search.onChange(event.target.value)}
      />
      {choices.length > 0 && (
        <div className="flex gap-4">
          {choices.map((choice) => (
            <div key={choice.label} className={cn("w-40", choice.className)}>
              <Select
                aria-label={choice.label}
                options={choice.options}
                value={choice.value}
                onChange={(event) => choice.onChange(event.target.value)}
              />
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
FilterBar.displayName = "FilterBar";
