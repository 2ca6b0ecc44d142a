import type { Dispatch } from "react";
import { FilterBar } from "../../components";
import { categoryFilterOptions, type CategoryFilter } from "../../model";
import { statusFilterOptions, type PalletsAction, type PalletsState, type StatusFilter } from "./state";

export function PalletFilters({ state, dispatch }: { state: PalletsState; dispatch: Dispatch<PalletsAction> }) {
  return (
    <FilterBar
      search={{
        label: "Search pallets",
        placeholder: "Search pallets...",
        value: state.search,
        onChange: (search) => dispatch({ type: "searchChanged", search }),
      }}
      choices={[
        {
          label: "Status",
          options: statusFilterOptions,
          value: state.statusFilter,
          onChange: (status) => dispatch({ type: "statusFilterChanged", status: status as StatusFilter }),
        },
        {
          label: "Category",
          options: categoryFilterOptions,
          value: state.categoryFilter,
          onChange: (category) => dispatch({ type: "categoryFilterChanged", category: category as CategoryFilter }),
        },
      ]}
    />
  );
}
