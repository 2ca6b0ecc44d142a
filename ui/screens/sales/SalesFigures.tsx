import { memo } from "react";
import { FigureCard } from "../../components";
import { formatCurrency } from "../../model";
import type { SalesFigures as Figures } from "./state";

export const SalesFigures = memo(function SalesFigures({ figures }: { figures: Figures }) {
  return (
    // Five across only where each card holds its amount, revenue grown past $100,000.00 included.
    <div className="grid grid-cols-2 gap-4 md:@min-[1000px]/content:grid-cols-5">
      <FigureCard label="Total Revenue" value={formatCurrency(figures.revenue)} tone="yellow" beam />
      <FigureCard label="Profit" value={formatCurrency(figures.profit)} tone={figures.profit < 0 ? "red" : "green"} />
      <FigureCard label="Total Sales" value={figures.count} />
      <FigureCard label="Pending Payment" value={figures.pending} tone="orange" />
      <FigureCard label="Awaiting Shipment" value={figures.awaiting} tone="blue" />
    </div>
  );
});
