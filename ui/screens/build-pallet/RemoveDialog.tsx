import type { RefObject } from "react";
import { ConfirmDialog } from "../../components";
import type { PalletItem } from "../../model";

type RemoveDialogProps = {
  /** The unit to remove; the dialog is open while there is one. */
  item: PalletItem | undefined;
  onClose: () => void;
  onRemove: () => void;
  /** Where the focus goes once the removed unit's row, and its trash button, have gone. */
  finalFocus: RefObject<HTMLElement | null>;
};

export function RemoveDialog({ item, onClose, onRemove, finalFocus }: RemoveDialogProps) {
  return (
    <ConfirmDialog
      isOpen={item !== undefined}
      title="Remove Item"
      question={
        <>
          Are you sure you want to remove <span className="font-medium text-text-primary">{item?.title}</span> from
          this pallet?
        </>
      }
      confirmLabel="Remove"
      confirmVariant="danger"
      onConfirm={onRemove}
      onClose={onClose}
      finalFocus={finalFocus}
    />
  );
}
