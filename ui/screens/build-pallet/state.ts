import { closeDialog, openDialog, reduceDialogs, type DialogAction } from "../../lib";
import { scannedZvid, toPalletItem, type InventoryItem, type Pallet, type PalletItem } from "../../model";
import { sampleLookupRecord } from "./samples";

export const LOOKUP_DELAY_MS = 300;

export const duplicateMessage = "This item is already on this pallet";
export const notFoundMessage = "Item not found. Please check the ZVID.";

export type BuildDialog = { name: "complete" } | { name: "remove"; item: PalletItem };

export type BuildState = {
  pallet: Pallet | null;
  /** Newest first. */
  items: PalletItem[];
  text: string;
  found: InventoryItem | null;
  message: string | null;
  searching: boolean;
  /** What the scan loop last did that the found box or the list shows, said for assistive technology. */
  status: string | null;
  /** How many statuses have been set: each new one is told apart from the last, even with the same text. */
  statusCount: number;
  /** Open dialogs, the topmost last. */
  dialogs: readonly BuildDialog[];
};

export const initialState: BuildState = {
  pallet: null,
  items: [],
  text: "",
  found: null,
  message: null,
  searching: false,
  status: null,
  statusCount: 0,
  dialogs: [],
};

export type BuildAction =
  /** The sample load, and the reload when the path's pallet changes: nothing else is touched. */
  | { type: "loaded"; pallet: Pallet | null; items: PalletItem[] }
  | { type: "typed"; text: string }
  | { type: "lookupStarted" }
  /** A lookup's timer fired: it answers for the text and the list as they were when it started. */
  | { type: "lookupSettled"; text: string; items: readonly PalletItem[] }
  | { type: "itemAdded"; now: string }
  | { type: "foundDismissed" }
  | DialogAction<BuildDialog>
  | { type: "itemRemoved" }
  | { type: "completed"; now: string };

export type LookupOutcome = { kind: "duplicate" } | { kind: "found"; item: InventoryItem } | { kind: "notFound" };

/**
 * The built-in lookup: a text that holds one ZVID finds the sample record under that ZVID, unless a
 * unit of the pallet already has it; any other text finds nothing.
 */
export function lookUp(text: string, items: readonly PalletItem[]): LookupOutcome {
  const zvid = scannedZvid(text);
  if (zvid === null) return { kind: "notFound" };
  if (items.some((item) => item.zvid.toUpperCase() === zvid)) return { kind: "duplicate" };
  return { kind: "found", item: { ...sampleLookupRecord(), zvid } };
}

/** A lookup needs some text besides white space. */
export function canLookUp(text: string): boolean {
  return text.trim() !== "";
}

/** "Search" is pressable with any text, spaces included, while no lookup runs. */
export function canPressSearch(state: BuildState): boolean {
  return state.text !== "" && !state.searching;
}

export function isReadOnly(pallet: Pallet): boolean {
  return pallet.status !== "BUILDING";
}

export function canMarkComplete(state: BuildState): boolean {
  return state.pallet !== null && !isReadOnly(state.pallet) && state.items.length > 0;
}

export function foundStatus(item: InventoryItem): string {
  return `Item found: ${item.title}, press Enter to add`;
}

export function addedStatus(item: PalletItem, pallet: Pallet): string {
  return `Added ${item.title}. ${pallet.itemCount} items on pallet`;
}

function withStatus(state: BuildState, status: string): BuildState {
  return { ...state, status, statusCount: state.statusCount + 1 };
}

export function potentialProfit(pallet: Pallet): number {
  return pallet.estimatedValue - pallet.totalCost;
}

export function reduce(state: BuildState, action: BuildAction): BuildState {
  switch (action.type) {
    case "loaded":
      return { ...state, pallet: action.pallet, items: action.items };
    case "typed":
      return { ...state, text: action.text, message: null, found: null, status: null };
    case "lookupStarted":
      if (!canLookUp(state.text)) return state;
      return { ...state, searching: true, message: null, found: null, status: null };
    case "lookupSettled": {
      const outcome = lookUp(action.text, action.items);
      if (outcome.kind === "duplicate") return { ...state, message: duplicateMessage, searching: false };
      if (outcome.kind === "found") return withStatus({ ...state, found: outcome.item, searching: false }, foundStatus(outcome.item));
      return { ...state, message: notFoundMessage, searching: false };
    }
    case "itemAdded": {
      const { found, pallet, items } = state;
      if (found === null || pallet === null) return state;
      const item = toPalletItem(found, pallet.id, items, action.now);
      const grown = {
        ...pallet,
        itemCount: pallet.itemCount + 1,
        totalCost: pallet.totalCost + item.cost,
        estimatedValue: pallet.estimatedValue + (item.estimatedValue ?? 0),
      };
      return withStatus({ ...state, items: [item, ...items], pallet: grown, text: "", found: null }, addedStatus(item, grown));
    }
    case "foundDismissed":
      return { ...state, found: null, text: "", status: null };
    case "dialogOpened":
    case "dialogClosed":
      return { ...state, dialogs: reduceDialogs(state.dialogs, action) };
    case "itemRemoved":
      return removeItem(state);
    case "completed":
      if (state.pallet === null) return state;
      return {
        ...state,
        pallet: { ...state.pallet, status: "COMPLETE", completedAt: action.now },
        dialogs: closeDialog(state.dialogs, "complete"),
      };
  }
}

// The totals drop by what actually left the list: an item no longer on it (the list was reloaded
// while the dialog was open) leaves them as they are.
function removeItem(state: BuildState): BuildState {
  const toRemove = openDialog(state.dialogs, "remove")?.item;
  const { pallet } = state;
  if (toRemove === undefined || pallet === null) return state;
  const removed = state.items.filter((item) => item.id === toRemove.id);
  const closed = { ...state, dialogs: closeDialog(state.dialogs, "remove") };
  if (removed.length === 0) return closed;
  return {
    ...closed,
    items: state.items.filter((item) => item.id !== toRemove.id),
    pallet: {
      ...pallet,
      itemCount: pallet.itemCount - removed.length,
      totalCost: pallet.totalCost - sum(removed, (item) => item.cost),
      estimatedValue: pallet.estimatedValue - sum(removed, (item) => item.estimatedValue ?? 0),
    },
  };
}

function sum(items: readonly PalletItem[], amount: (item: PalletItem) => number): number {
  return items.reduce((total, item) => total + amount(item), 0);
}
