import type { Dispatch } from "react";
import { categoryChoice, FilterBar } from "../../components";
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
        categoryChoice(state.categoryFilter, (category) => dispatch({ type: "categoryFilterChanged", category })),
      ]}
    />
  );
}
