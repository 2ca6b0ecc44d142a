import { useEffect, useRef, type RefObject } from "react";
import { ConfirmDialog } from "../../components";
import { keepWhole } from "./revealWhole";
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
  // The field takes the focus back as the dialog's exit begins (a Cancel gives it to the row's button
  // instead): it is then kept whole in view while the layout settles.
  const wasOpen = useRef(false);
  useEffect(() => {
    const field = finalFocus.current;
    if (item !== undefined) {
      wasOpen.current = true;
      return;
    }
    if (!wasOpen.current || !field) return;
    wasOpen.current = false;
    return keepWhole(field, 1000);
  }, [item, finalFocus]);

  return (
    <ConfirmDialog
      isOpen={item !== undefined}
      title="Remove Item"
      question={{ before: "Are you sure you want to remove ", subject: item?.title, after: " from this pallet?" }}
      confirmLabel="Remove"
      confirmVariant="danger"
      onConfirm={onRemove}
      onClose={onClose}
      finalFocus={finalFocus}
    />
  );
}
