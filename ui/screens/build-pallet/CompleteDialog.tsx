import { ConfirmDialog, Glyph } from "../../components";
import { formatCurrency, type Pallet } from "../../model";

type CompleteDialogProps = {
  isOpen: boolean;
  pallet: Pallet;
  onClose: () => void;
  onComplete: () => void;
};

export function CompleteDialog({ isOpen, pallet, onClose, onComplete }: CompleteDialogProps) {
  const lines = [
    { label: "Items:", value: String(pallet.itemCount), className: "text-text-primary" },
    { label: "Total Cost:", value: formatCurrency(pallet.totalCost), className: "text-text-primary" },
    { label: "Est. Value:", value: formatCurrency(pallet.estimatedValue), className: "text-accent-green" },
  ];
  return (
    <ConfirmDialog
      isOpen={isOpen}
      title="Complete Pallet"
      question={
        <>
          Are you sure you want to mark <span className="font-medium text-text-primary">{pallet.name}</span> as
          complete? Once completed, you will not be able to add or remove items.
        </>
      }
      confirmLabel={
        <>
          <Glyph name="circle-check-big" className="mr-2 size-4" />
          Complete Pallet
        </>
      }
      onConfirm={onComplete}
      onClose={onClose}
    >
      <dl className="mt-4 space-y-2 rounded-lg bg-bg-tertiary p-4">
        {lines.map((line) => (
          <div key={line.label} className="flex justify-between">
            <dt className="text-text-secondary">{line.label}</dt>
            <dd className={line.className}>{line.value}</dd>
          </div>
        ))}
      </dl>
    </ConfirmDialog>
  );
}
