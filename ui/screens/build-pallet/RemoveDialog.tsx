import { useEffect, type RefObject } from "react";
import { ConfirmDialog } from "../../components";
import { revealWhole } from "./revealWhole";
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
  // WebKitGTK's own scroll to a field given the focus back can stop short of its top edge on a list
  // scrolled down; once focused, the field is brought wholly into view, its ring with it.
  useEffect(() => {
    const field = finalFocus.current;
    if (item === undefined || !field) return;
    const reveal = () => requestAnimationFrame(() => revealWhole(field));
    field.addEventListener("focus", reveal);
    // The focus comes back as the dialog closes, in the same commit that ends this effect.
    return () => void requestAnimationFrame(() => field.removeEventListener("focus", reveal));
  }, [item, finalFocus]);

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
