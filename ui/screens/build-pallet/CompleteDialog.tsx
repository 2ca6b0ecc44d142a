import { ConfirmDialog, Glyph } from "../../components";
import { formatCurrency, type Pallet } from "../../model";
import { PalletFigures } from "./PalletFigures";

type CompleteDialogProps = {
  isOpen: boolean;
  pallet: Pallet;
  onClose: () => void;
  onComplete: () => void;
};

export function CompleteDialog({ isOpen, pallet, onClose, onComplete }: CompleteDialogProps) {
  return (
    <ConfirmDialog
      isOpen={isOpen}
      title="Complete Pallet"
      question={{ before: "Are you sure you want to mark ", subject: pallet.name, after: " as complete? Once completed, you will not be able to add or remove items." }}
      confirmLabel={
        <>
          <Glyph name="circle-check-big" className="mr-2 size-4" />
          Complete Pallet
        </>
      }
      onConfirm={onComplete}
      onClose={onClose}
      childrenText={`Items: ${pallet.itemCount}. Total Cost: ${formatCurrency(pallet.totalCost)}. Est. Value: ${formatCurrency(pallet.estimatedValue)}.`}
    >
      <PalletFigures pallet={pallet} brief className="mt-4 rounded-lg bg-bg-tertiary p-4" />
    </ConfirmDialog>
  );
}
