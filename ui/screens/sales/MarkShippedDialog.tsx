import { useId, type Dispatch } from "react";
import { Button, Emphasised, Field, Glyph, Input, Modal, ModalFooter } from "../../components";
import { openDialog } from "../../lib";
import { newTimestamp } from "../../model";
import { canMarkShipped, type SalesAction, type SalesState } from "./state";

type Props = {
  state: Pick<SalesState, "dialogs" | "trackingNumber">;
  dispatch: Dispatch<SalesAction>;
};

export function MarkShippedDialog({ state, dispatch }: Props) {
  const close = () => dispatch({ type: "dialogClosed", name: "markShipped" });
  const sale = openDialog(state.dialogs, "markShipped")?.sale;
  const questionId = useId();
  return (
    <Modal isOpen={sale !== undefined} onClose={close} title="Mark as Shipped" aria-describedby={questionId}>
      <div className="flex flex-col gap-4">
        <p id={questionId} className="text-text-secondary">
          Mark <Emphasised>{sale?.pallet?.name}</Emphasised> as shipped to <Emphasised>{sale?.customer?.name}</Emphasised>?
        </p>
        <Field label="Tracking Number (optional)">
          <Input
            placeholder="Enter tracking number"
            value={state.trackingNumber}
            onChange={(event) => dispatch({ type: "trackingTyped", text: event.target.value })}
          />
        </Field>
      </div>
      <ModalFooter onCancel={close}>
        <Button
          disabled={!canMarkShipped(state.trackingNumber)}
          onClick={() => dispatch({ type: "markedShipped", at: newTimestamp() })}
        >
          <Glyph name="truck" className="mr-2 size-4" />
          Mark Shipped
        </Button>
      </ModalFooter>
    </Modal>
  );
}
