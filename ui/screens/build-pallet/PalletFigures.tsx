import { cn } from "../../lib";
import { formatCurrency, type Pallet } from "../../model";
import { potentialProfit } from "./state";

type PalletFiguresProps = {
  pallet: Pallet;
  /** The dialog's short list: items, cost and value, 8 px apart, each label with a colon. */
  brief?: boolean;
  className?: string;
};

/** The pallet's items, cost, value and profit: a label at the left of each line, its value at the right. */
export function PalletFigures({ pallet, brief = false, className }: PalletFiguresProps) {
  const lines = [
    { label: "Items", value: String(pallet.itemCount), className: "text-text-primary" },
    { label: "Total Cost", value: formatCurrency(pallet.totalCost), className: "text-text-primary" },
    { label: "Est. Value", value: formatCurrency(pallet.estimatedValue), className: "text-accent-green" },
    { label: "Potential Profit", value: formatCurrency(potentialProfit(pallet)), className: "font-bold text-zv-yellow" },
  ];
  const shown = brief ? lines.slice(0, 3) : lines;
  return (
    <dl className={cn(brief ? "space-y-2" : "space-y-4", className)}>
      {shown.map((line, index) => (
        <div
          key={line.label}
          className={cn("flex justify-between", !brief && "py-2", !brief && index < shown.length - 1 && "border-b border-border")}
        >
          <dt className="text-text-secondary">{brief ? `${line.label}:` : line.label}</dt>
          <dd className={cn(!brief && "font-medium", line.className)}>{line.value}</dd>
        </div>
      ))}
    </dl>
  );
}
