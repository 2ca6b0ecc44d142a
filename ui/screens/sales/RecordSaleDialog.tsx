import { useId, type Dispatch } from "react";
import { Button, Field, Glyph, Input, Modal, ModalFooter, Select, Textarea, Tooltip } from "../../components";
import { openDialog, textHandlers } from "../../lib";
import { newTimestamp } from "../../model";
import {
  canRecordSale,
  customerOptions,
  palletOptions,
  priceProblem,
  type SaleTextField,
  type SalesAction,
  type SalesState,
} from "./state";

type Props = {
  state: Pick<SalesState, "dialogs" | "saleForm" | "availablePallets" | "customers">;
  dispatch: Dispatch<SalesAction>;
};

export function RecordSaleDialog({ state, dispatch }: Props) {
  const form = state.saleForm;
  const close = () => dispatch({ type: "dialogClosed", name: "recordSale" });
  const typed = textHandlers<SaleTextField>((field, text) => dispatch({ type: "saleFieldTyped", field, text }));
  const problem = priceProblem(form);
  const problemId = useId();

  return (
    <Modal isOpen={openDialog(state.dialogs, "recordSale") !== undefined} onClose={close} title="Record Sale">
      <div className="flex flex-col gap-4">
        <Field label="Pallet">
          <Select
            options={palletOptions(state.availablePallets)}
            value={form.palletId}
            onChange={(event) => dispatch({ type: "palletChosen", palletId: event.target.value })}
          />
        </Field>
        <div className="flex gap-4">
          <Field label="Customer" className="flex-1">
            <Select
              options={customerOptions(state.customers)}
              value={form.customerId}
              onChange={(event) => dispatch({ type: "customerChosen", customerId: event.target.value })}
            />
          </Field>
          <Tooltip text="Add customer" className="mt-7">
            <Button
              variant="outline"
              aria-label="Add customer"
              onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "addCustomer" } })}
            >
              <Glyph name="plus" className="size-4" />
            </Button>
          </Tooltip>
        </div>
        <Field label="Sale Price">
          {/* A text field: a number field would drop "1,200.50" unread, and its value goes unheard. */}
          <Input
            inputMode="decimal"
            value={form.priceText}
            onChange={(event) => dispatch({ type: "priceTyped", text: event.target.value })}
            aria-invalid={problem !== undefined}
            aria-describedby={problem === undefined ? undefined : problemId}
          />
          {problem !== undefined && (
            <p id={problemId} className="mt-2 text-xs text-accent-red">
              {problem}
            </p>
          )}
        </Field>
        <div className="grid grid-cols-2 gap-4">
          <Field label="Payment Method">
            <Input placeholder="e.g., Wire Transfer, ACH" value={form.paymentMethod} onChange={typed("paymentMethod")} />
          </Field>
          <Field label="Shipping Method">
            <Input placeholder="e.g., Freight, Pickup" value={form.shippingMethod} onChange={typed("shippingMethod")} />
          </Field>
        </div>
        <Field label="Notes (optional)">
          <Textarea
            rows={2}
            placeholder="Any additional notes about this sale"
            value={form.notes}
            onChange={typed("notes")}
          />
        </Field>
      </div>
      <ModalFooter onCancel={close}>
        <Button disabled={!canRecordSale(form)} focusableWhenDisabled onClick={() => dispatch({ type: "saleRecorded", at: newTimestamp() })}>
          Record Sale
        </Button>
      </ModalFooter>
    </Modal>
  );
}
