import type { Dispatch, FormEvent } from "react";
import { Button, Field, Input, Modal, ModalFooter, Select } from "../../components";
import { openDialog, textHandlers } from "../../lib";
import { categoryOptions, type PalletCategory } from "../../model";
import { canCreate, type PalletsAction, type PalletsState } from "./state";

export function CreatePalletDialog({
  state,
  dispatch,
  onCreate,
}: {
  state: PalletsState;
  dispatch: Dispatch<PalletsAction>;
  onCreate: () => void;
}) {
  const { form } = state;
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onCreate();
  };
  const close = () => dispatch({ type: "dialogClosed", name: "create" });
  const typed = textHandlers<"name" | "notes">((field, text) => dispatch({ type: "formChanged", change: { [field]: text } }));
  return (
    <Modal isOpen={openDialog(state.dialogs, "create") !== undefined} onClose={close} title="Create New Pallet">
      {/* No form role: a reader announces the dialog itself when its first field takes the focus. */}
      <form role="none" onSubmit={submit}>
        <div className="space-y-4">
          <Field label="Pallet Name">
            <Input placeholder="e.g., Mixed Electronics #043" value={form.name} onChange={typed("name")} />
          </Field>
          <Field label="Category">
            <Select
              options={categoryOptions}
              value={form.category}
              onChange={(event) =>
                dispatch({ type: "formChanged", change: { category: event.target.value as PalletCategory } })
              }
            />
          </Field>
          <Field label="Notes (optional)">
            <Input placeholder="Any special notes about this pallet" value={form.notes} onChange={typed("notes")} />
          </Field>
        </div>
        <ModalFooter onCancel={close}>
          <Button type="submit" disabled={!canCreate(state)} focusableWhenDisabled>
            Create &amp; Start Building
          </Button>
        </ModalFooter>
      </form>
    </Modal>
  );
}
