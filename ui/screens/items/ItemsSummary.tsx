import { FigureCard } from "../../components";
import { formatCurrency, type ItemTotals } from "../../model";

export function ItemsSummary({ totals }: { totals: ItemTotals }) {
  return (
    // Four across only where each card holds its amount.
    <div className="grid grid-cols-2 gap-4 md:@min-[700px]/content:grid-cols-4">
      <FigureCard label="Total Items" value={totals.totalItems} beam />
      <FigureCard label="Total Cost" value={formatCurrency(totals.totalCost)} />
      <FigureCard label="Est. Value" value={formatCurrency(totals.totalValue)} tone="green" />
      <FigureCard label="Across Pallets" value={totals.uniquePallets} tone="yellow" />
    </div>
  );
}
