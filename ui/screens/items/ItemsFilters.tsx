import type { Dispatch } from "react";
import { categoryChoice, FilterBar } from "../../components";
import type { SelectOption } from "../../model";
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
        categoryChoice(state.categoryFilter, (category) => dispatch({ type: "categoryFilterChanged", category })),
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
