import { Button, Modal, ModalFooter } from "../../../components";
import type { PalletItem } from "../../../model";

type RemoveDialogProps = {
  isOpen: boolean;
  item: PalletItem | null;
  onClose: () => void;
  onRemove: () => void;
};

export function RemoveDialog({ isOpen, item, onClose, onRemove }: RemoveDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Remove Item">
      <p className="text-text-secondary">
        Are you sure you want to remove <span className="font-medium text-text-primary">{item?.title}</span> from
        this pallet?
      </p>
      <ModalFooter>
        <Button variant="ghost" onClick={onClose}>
          Cancel
        </Button>
        <Button variant="danger" onClick={onRemove}>
          Remove
        </Button>
      </ModalFooter>
    </Modal>
  );
}
