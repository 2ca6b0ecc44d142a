import { closeDialog, openDialog, reduceDialogs, type DialogAction } from "../../lib";
import {
  newId,
  passesCategoryFilter,
  palletStatuses,
  type CategoryFilter,
  type Pallet,
  type PalletCategory,
  type PalletStatus,
  type SelectOption,
} from "../../model";

export type StatusFilter = "ALL" | PalletStatus;

export const statusFilterOptions: SelectOption[] = [
  { value: "ALL", label: "All Statuses" },
  ...palletStatuses.map((status) => ({ value: status, label: status })),
];

export type PalletsDialog = { name: "create" } | { name: "delete"; pallet: Pallet };

export interface CreateForm {
  name: string;
  category: PalletCategory;
  notes: string;
}

export type PalletsState = {
  pallets: Pallet[];
  search: string;
  statusFilter: StatusFilter;
  categoryFilter: CategoryFilter;
  /** Open dialogs, the topmost last. */
  dialogs: readonly PalletsDialog[];
  /** Id of the card whose menu is unfolded. */
  openMenu: string | null;
  form: CreateForm;
};

export type PalletsAction =
  | { type: "loaded"; pallets: Pallet[] }
  | { type: "searchChanged"; search: string }
  | { type: "statusFilterChanged"; status: StatusFilter }
  | { type: "categoryFilterChanged"; category: CategoryFilter }
  | { type: "tilePressed"; status: PalletStatus }
  | { type: "menuToggled"; id: string }
  | DialogAction<PalletsDialog>
  | { type: "formChanged"; change: Partial<CreateForm> }
  /** `at` is the creation instant; the new pallet's id is `newPalletId` of the state before. */
  | { type: "created"; at: string }
  | { type: "deleteConfirmed" };

const emptyForm: CreateForm = { name: "", category: "MIXED", notes: "" };

export const initialState: PalletsState = {
  pallets: [],
  search: "",
  statusFilter: "ALL",
  categoryFilter: "ALL",
  dialogs: [],
  openMenu: null,
  form: emptyForm,
};

export function reduce(state: PalletsState, action: PalletsAction): PalletsState {
  switch (action.type) {
    case "loaded":
      return { ...state, pallets: action.pallets };
    case "searchChanged":
      return { ...state, search: action.search };
    case "statusFilterChanged":
      return { ...state, statusFilter: action.status };
    case "categoryFilterChanged":
      return { ...state, categoryFilter: action.category };
    case "tilePressed":
      return { ...state, statusFilter: state.statusFilter === action.status ? "ALL" : action.status };
    case "menuToggled":
      return { ...state, openMenu: state.openMenu === action.id ? null : action.id };
    case "dialogOpened":
      // Delete is chosen in a card's menu, which folds as the dialog opens.
      return {
        ...state,
        dialogs: reduceDialogs(state.dialogs, action),
        openMenu: action.dialog.name === "delete" ? null : state.openMenu,
      };
    case "dialogClosed":
      return { ...state, dialogs: reduceDialogs(state.dialogs, action) };
    case "formChanged":
      return { ...state, form: { ...state.form, ...action.change } };
    case "created": {
      if (!canCreate(state)) return state;
      const pallet: Pallet = {
        id: newPalletId(state),
        name: state.form.name,
        category: state.form.category,
        status: "BUILDING",
        itemCount: 0,
        totalCost: 0,
        estimatedValue: 0,
        notes: state.form.notes,
        createdAt: action.at,
        updatedAt: action.at,
      };
      return {
        ...state,
        pallets: [pallet, ...state.pallets],
        dialogs: closeDialog(state.dialogs, "create"),
        form: emptyForm,
      };
    }
    case "deleteConfirmed": {
      const doomed = openDialog(state.dialogs, "delete")?.pallet;
      if (!doomed) return state;
      return {
        ...state,
        pallets: state.pallets.filter((pallet) => pallet.id !== doomed.id),
        dialogs: closeDialog(state.dialogs, "delete"),
      };
    }
  }
}

/** A name of spaces only still counts as a name. */
export function canCreate(state: PalletsState): boolean {
  return state.form.name !== "";
}

/** The id the next created pallet gets: never one still in the list. */
export function newPalletId(state: PalletsState): string {
  return newId(state.pallets);
}

export function filteredPallets(state: PalletsState): Pallet[] {
  const search = state.search.toLowerCase();
  return state.pallets.filter(
    (pallet) =>
      pallet.name.toLowerCase().includes(search) &&
      (state.statusFilter === "ALL" || pallet.status === state.statusFilter) &&
      passesCategoryFilter(state.categoryFilter, pallet.category),
  );
}

/** Pallets per status over the whole list, whatever the filters. */
export function statusCounts(pallets: readonly Pallet[]): Record<PalletStatus, number> {
  const counts = Object.fromEntries(palletStatuses.map((status) => [status, 0])) as Record<PalletStatus, number>;
  for (const pallet of pallets) counts[pallet.status] += 1;
  return counts;
}
