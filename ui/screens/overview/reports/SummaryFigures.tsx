import { formatCurrency, type SalesReport, type ValueReport } from "../../../model";
import { overallMargin } from "./figures";
import { ReportFigureCard } from "./ReportFigureCard";

export function SummaryFigures({ sales, value }: { sales: SalesReport; value: ValueReport }) {
  return (
    // Four across only where each card holds its amount and its glyph box side by side.
    <div className="grid grid-cols-1 gap-4 md:grid-cols-2 lg:@min-[940px]/content:grid-cols-4">
      <ReportFigureCard
        label="Total Revenue"
        value={formatCurrency(sales.totalSales)}
        valueClassName="text-zv-yellow"
        subline={`${sales.salesCount} pallets sold`}
        glyph="dollar-sign"
        iconClassName="bg-zv-yellow/10 text-zv-yellow"
        trend="+22% from last period"
        beam
      />
      <ReportFigureCard
        label="Average Sale"
        value={formatCurrency(sales.averageSalePrice)}
        valueClassName="text-text-primary"
        subline="Per pallet"
        glyph="chart-column"
        iconClassName="bg-accent-blue/10 text-accent-blue"
        trend="+8% from last period"
      />
      <ReportFigureCard
        label="Inventory Value"
        value={formatCurrency(value.totalInventoryValue)}
        valueClassName="text-text-primary"
        subline="Cost basis"
        glyph="package"
        iconClassName="bg-accent-purple/10 text-accent-purple"
      />
      <ReportFigureCard
        label="Potential Profit"
        value={formatCurrency(value.potentialProfit)}
        valueClassName="text-accent-green"
        subline={`${overallMargin(value)}% margin`}
        glyph="trending-up"
        iconClassName="bg-accent-green/10 text-accent-green"
      />
    </div>
  );
}
