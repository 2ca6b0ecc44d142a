import { Button, Glyph } from "../../components";
import { BorderBeam } from "../../effects";
import { formatCurrency, type InventoryItem } from "../../model";

type FoundItemBoxProps = {
  item: InventoryItem;
  onDismiss: () => void;
  onAdd: () => void;
};

export function FoundItemBox({ item, onDismiss, onAdd }: FoundItemBoxProps) {
  const facts = [
    ["Category", item.category],
    ["Grade", item.grade],
    ["Cost", formatCurrency(item.cost)],
  ];
  return (
    <div className="relative overflow-hidden rounded-lg border border-accent-green/30 bg-accent-green/10 p-4">
      <BorderBeam size={100} duration={5} colorFrom="green" colorTo="yellow" />
      <div className="flex items-center justify-between">
        <div>
          <p className="mb-1 text-sm font-medium text-accent-green">Item Found</p>
          <p data-slot="found-zvid" className="font-mono text-sm wrap-anywhere text-text-muted">
            {item.zvid}
          </p>
          <p className="mt-1 font-medium text-text-primary">{item.title}</p>
          <div className="mt-2 flex gap-4 text-sm">
            {facts.map(([label, value]) => (
              <span key={label}>
                <span className="text-text-secondary">{label}:</span> <span className="text-text-primary">{value}</span>
              </span>
            ))}
          </div>
        </div>
        <div className="flex items-center gap-2">
          <Button variant="ghost" size="sm" aria-label="Dismiss" onClick={onDismiss}>
            <Glyph name="x" className="size-4" />
          </Button>
          <Button onClick={onAdd}>
            <Glyph name="plus" className="mr-1 size-4" />
            Add to Pallet
          </Button>
        </div>
      </div>
    </div>
  );
}
