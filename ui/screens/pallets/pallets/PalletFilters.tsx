import type { Dispatch } from "react";
import { SearchField, Select } from "../../../components";
import { categoryFilterOptions, type CategoryFilter } from "../../../model";
import { statusFilterOptions } from "./options";
import type { PalletsAction, PalletsState, StatusFilter } from "./state";

export function PalletFilters({ state, dispatch }: { state: PalletsState; dispatch: Dispatch<PalletsAction> }) {
  return (
    <div className="flex flex-col gap-4 md:flex-row">
      <SearchField
        placeholder="Search pallets..."
        aria-label="Search pallets"
        value={state.search}
        onChange={(event) => dispatch({ type: "searchChanged", search: event.target.value })}
      />
      <div className="flex gap-4">
        <div className="w-40">
          <Select
            aria-label="Status"
            options={statusFilterOptions}
            value={state.statusFilter}
            onChange={(event) => dispatch({ type: "statusFilterChanged", status: event.target.value as StatusFilter })}
          />
        </div>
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
      </div>
    </div>
  );
}
