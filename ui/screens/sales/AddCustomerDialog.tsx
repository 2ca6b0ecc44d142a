import type { Dispatch } from "react";
import { Button, Field, Input, Modal, ModalFooter } from "../../components";
import { openDialog, textHandlers } from "../../lib";
import { newTimestamp } from "../../model";
import { canAddCustomer, type CustomerTextField, type SalesAction, type SalesState } from "./state";

type Props = { state: Pick<SalesState, "dialogs" | "customerForm">; dispatch: Dispatch<SalesAction> };

/** Drawn after the Record Sale dialog, so that it lies on top when opened from inside it. */
export function AddCustomerDialog({ state, dispatch }: Props) {
  const form = state.customerForm;
  const close = () => dispatch({ type: "dialogClosed", name: "addCustomer" });
  const typed = textHandlers<CustomerTextField>((field, text) => dispatch({ type: "customerFieldTyped", field, text }));

  return (
    <Modal isOpen={openDialog(state.dialogs, "addCustomer") !== undefined} onClose={close} title="Add Customer">
      <div className="flex flex-col gap-4">
        <Field label="Name">
          <Input placeholder="Customer name" value={form.name} onChange={typed("name")} />
        </Field>
        <Field label="Company (optional)">
          <Input placeholder="Company name" value={form.company} onChange={typed("company")} />
        </Field>
        <div className="grid grid-cols-2 gap-4">
          <Field label="Email">
            <Input type="email" placeholder="buyer@company.example" value={form.email} onChange={typed("email")} />
          </Field>
          <Field label="Phone">
            <Input placeholder="555-123-4567" value={form.phone} onChange={typed("phone")} />
          </Field>
        </div>
      </div>
      <ModalFooter onCancel={close}>
        <Button disabled={!canAddCustomer(form)} focusableWhenDisabled onClick={() => dispatch({ type: "customerAdded", at: newTimestamp() })}>
          Add Customer
        </Button>
      </ModalFooter>
    </Modal>
  );
}
