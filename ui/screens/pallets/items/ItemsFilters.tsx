import type { Dispatch } from "react";
import { SearchField, Select } from "../../../components";
import { categoryFilterOptions, type CategoryFilter, type SelectOption } from "../../../model";
import type { ItemsAction, ItemsState } from "./state";

export function ItemsFilters({
  state,
  pallets,
  dispatch,
}: {
  state: ItemsState;
  pallets: SelectOption[];
  dispatch: Dispatch<ItemsAction>;
}) {
  return (
    <div className="flex flex-col gap-4 md:flex-row">
      <SearchField
        placeholder="Search by ZVID or item name..."
        aria-label="Search items"
        value={state.search}
        onChange={(event) => dispatch({ type: "searchChanged", search: event.target.value })}
      />
      <div className="flex gap-4">
        <div className="w-40">
          <Select
            aria-label="Category"
            options={categoryFilterOptions}
            value={state.categoryFilter}
            onChange={(event) =>
              dispatch({ type: "categoryFilterChanged", category: event.target.value as CategoryFilter })
            }
          />
        </div>
        <div className="w-56">
          <Select
            aria-label="Pallet"
            options={[{ value: "ALL", label: "All Pallets" }, ...pallets]}
            value={state.palletFilter}
            onChange={(event) => dispatch({ type: "palletFilterChanged", palletId: event.target.value })}
          />
        </div>
      </div>
    </div>
  );
}
