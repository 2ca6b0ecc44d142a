import type { Dispatch } from "react";
import { ConfirmDialog } from "../../components";
import { openDialog } from "../../lib";
import type { PalletsAction, PalletsState } from "./state";

export function DeletePalletDialog({ state, dispatch }: { state: PalletsState; dispatch: Dispatch<PalletsAction> }) {
  const pallet = openDialog(state.dialogs, "delete")?.pallet;
  return (
    <ConfirmDialog
      isOpen={pallet !== undefined}
      title="Delete Pallet"
      question={{ before: "Are you sure you want to delete ", subject: pallet?.name, after: "? This action cannot be undone." }}
      confirmLabel="Delete"
      confirmVariant="danger"
      onConfirm={() => dispatch({ type: "deleteConfirmed" })}
      onClose={() => dispatch({ type: "dialogClosed", name: "delete" })}
    />
  );
}
