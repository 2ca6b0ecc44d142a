import { memo, useId } from "react";
import { Glyph } from "../../components";
import { cn } from "../../lib";
import { BorderBeam, SpotlightCard } from "../../effects";
import { formatCurrency, type Pallet } from "../../model";
import { potentialProfit } from "./state";

// Memoised: typing and looking a unit up leave the pallet as it is.
export const SummaryPanel = memo(function SummaryPanel({ pallet }: { pallet: Pallet }) {
  const headingId = useId();
  const lines = [
    { label: "Items", value: String(pallet.itemCount), className: "text-text-primary" },
    { label: "Total Cost", value: formatCurrency(pallet.totalCost), className: "text-text-primary" },
    { label: "Est. Value", value: formatCurrency(pallet.estimatedValue), className: "text-accent-green" },
    { label: "Potential Profit", value: formatCurrency(potentialProfit(pallet)), className: "font-bold text-zv-yellow" },
  ];
  return (
    <SpotlightCard className="p-6" aria-labelledby={headingId} role="region">
      <BorderBeam size={150} duration={10} />
      <div className="mb-4 flex items-center gap-2">
        <Glyph name="package" className="size-5 text-zv-yellow" />
        <h2 id={headingId} className="text-lg font-semibold text-white">
          Pallet Summary
        </h2>
      </div>
      <dl className="space-y-4">
        {lines.map((line, index) => (
          <div
            key={line.label}
            className={index < lines.length - 1 ? "flex justify-between border-b border-border py-2" : "flex justify-between py-2"}
          >
            <dt className="text-text-secondary">{line.label}</dt>
            <dd className={cn("font-medium", line.className)}>{line.value}</dd>
          </div>
        ))}
      </dl>
      {pallet.notes !== undefined && pallet.notes !== "" && (
        <div className="border-t border-border pt-4">
          <p className="text-sm text-text-muted">Notes:</p>
          <p className="mt-1 text-sm text-text-secondary">{pallet.notes}</p>
        </div>
      )}
    </SpotlightCard>
  );
});
