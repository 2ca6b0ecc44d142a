import type { Dispatch } from "react";
import { FilterBar, type SelectOption } from "../../../components";
import { palletCategories } from "../../../model";
import type { CategoryFilter, ItemsAction, ItemsState } from "./state";

const categoryOptions: SelectOption[] = [
  { value: "ALL", label: "All Categories" },
  ...palletCategories.map((category) => ({ value: category, label: category })),
];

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
          options: categoryOptions,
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
