import type { Dispatch } from "react";
import { FilterBar } from "../../components";
import { categoryFilterOptions, type CategoryFilter, type SelectOption } from "../../model";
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
    <FilterBar
      search={{
        label: "Search items",
        placeholder: "Search by ZVID or item name...",
        value: state.search,
        onChange: (search) => dispatch({ type: "searchChanged", search }),
      }}
      choices={[
        {
          label: "Category",
          options: categoryFilterOptions,
          value: state.categoryFilter,
          onChange: (category) => dispatch({ type: "categoryFilterChanged", category: category as CategoryFilter }),
        },
        {
          label: "Pallet",
          options: [{ value: "ALL", label: "All Pallets" }, ...pallets],
          value: state.palletFilter,
          onChange: (palletId) => dispatch({ type: "palletFilterChanged", palletId }),
          className: "w-56",
        },
      ]}
    />
  );
}
