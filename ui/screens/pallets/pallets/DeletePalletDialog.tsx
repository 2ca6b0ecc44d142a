import type { Dispatch } from "react";
import { Button, Modal, ModalFooter } from "../../../components";
import type { PalletsAction, PalletsState } from "./state";

export function DeletePalletDialog({ state, dispatch }: { state: PalletsState; dispatch: Dispatch<PalletsAction> }) {
  const close = () => dispatch({ type: "deleteClosed" });
  return (
    <Modal isOpen={state.deleteOpen} onClose={close} title="Delete Pallet">
      <p className="text-text-secondary">
        Are you sure you want to delete{" "}
        <span className="font-medium text-text-primary">{state.palletToDelete?.name}</span>? This action cannot be
        undone.
      </p>
      <ModalFooter>
        <Button type="button" variant="ghost" onClick={close}>
          Cancel
        </Button>
        <Button type="button" variant="danger" onClick={() => dispatch({ type: "deleteConfirmed" })}>
          Delete
        </Button>
      </ModalFooter>
    </Modal>
  );
}
