import {
  passesCategoryFilter,
  type CategoryFilter,
  type ItemTotals,
  type PalletItem,
  type SelectOption,
} from "../../model";

export type ItemsState = {
  items: PalletItem[];
  search: string;
  categoryFilter: CategoryFilter;
  /** "ALL" or a pallet id. */
  palletFilter: string;
};

export type ItemsAction =
  | { type: "loaded"; items: PalletItem[] }
  | { type: "searchChanged"; search: string }
  | { type: "categoryFilterChanged"; category: CategoryFilter }
  | { type: "palletFilterChanged"; palletId: string };

export const initialState: ItemsState = {
  items: [],
  search: "",
  categoryFilter: "ALL",
  palletFilter: "ALL",
};

export function reduce(state: ItemsState, action: ItemsAction): ItemsState {
  switch (action.type) {
    case "loaded":
      return { ...state, items: action.items };
    case "searchChanged":
      return { ...state, search: action.search };
    case "categoryFilterChanged":
      return { ...state, categoryFilter: action.category };
    case "palletFilterChanged":
      return { ...state, palletFilter: action.palletId };
  }
}

/** The summary figures: always of the whole list, whatever the filters. */
export function itemTotals(items: readonly PalletItem[]): ItemTotals {
  return {
    totalItems: items.length,
    totalCost: items.reduce((sum, item) => sum + item.cost, 0),
    totalValue: items.reduce((sum, item) => sum + (item.estimatedValue ?? 0), 0),
    uniquePallets: new Set(items.map((item) => item.palletId)).size,
  };
}

/**
 * One option per pallet the items carry, in order of first occurrence; the label is the name on
 * the last item carrying that pallet.
 */
export function palletOptions(items: readonly PalletItem[]): SelectOption[] {
  const labels = new Map<string, string>();
  for (const item of items) {
    if (item.pallet) labels.set(item.palletId, item.pallet.name);
  }
  return [...labels].map(([value, label]) => ({ value, label }));
}

export function filteredItems(state: ItemsState): PalletItem[] {
  const search = state.search.toLowerCase();
  return state.items.filter(
    (item) =>
      (item.title.toLowerCase().includes(search) || item.zvid.toLowerCase().includes(search)) &&
      passesCategoryFilter(state.categoryFilter, item.category) &&
      (state.palletFilter === "ALL" || item.palletId === state.palletFilter),
  );
}
