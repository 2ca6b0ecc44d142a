import { FigureCard } from "../../effects";
import { formatCurrency } from "../../model";
import type { SalesFigures as Figures } from "./state";

export function SalesFigures({ figures }: { figures: Figures }) {
  return (
    // Five across only where each card holds its amount.
    <div className="grid grid-cols-2 gap-4 md:@min-[860px]/content:grid-cols-5">
      <FigureCard label="Total Revenue" value={formatCurrency(figures.revenue)} valueClassName="text-zv-yellow" beam />
      <FigureCard label="Profit" value={formatCurrency(figures.profit)} valueClassName="text-accent-green" />
      <FigureCard label="Total Sales" value={figures.count} />
      <FigureCard label="Pending Payment" value={figures.pending} valueClassName="text-accent-orange" />
      <FigureCard label="Awaiting Shipment" value={figures.awaiting} valueClassName="text-accent-blue" />
    </div>
  );
}
