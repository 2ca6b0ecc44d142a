import { FigureCard, type FigureCardProps } from "../../components";
import { formatCurrency, type SalesReport, type ValueReport } from "../../model";
import { overallMargin } from "./state";

export function SummaryFigures({ sales, value }: { sales: SalesReport; value: ValueReport }) {
  const cards: FigureCardProps[] = [
    {
      label: "Total Revenue",
      value: formatCurrency(sales.totalSales),
      tone: "yellow",
      subline: `${sales.salesCount} pallets sold`,
      glyph: "dollar-sign",
      trend: "+22% from last period",
      beam: true,
    },
    {
      label: "Average Sale",
      value: formatCurrency(sales.averageSalePrice),
      subline: "Per pallet",
      glyph: "chart-column",
      glyphTone: "blue",
      trend: "+8% from last period",
    },
    {
      label: "Inventory Value",
      value: formatCurrency(value.totalInventoryValue),
      subline: "Cost basis",
      glyph: "package",
      glyphTone: "purple",
    },
    {
      label: "Potential Profit",
      value: formatCurrency(value.potentialProfit),
      tone: "green",
      subline: `${overallMargin(value)}% margin`,
      glyph: "trending-up",
      glyphTone: "green",
    },
  ];
  return (
    // Four across only where each card holds its amount and its glyph box side by side.
    <div className="grid grid-cols-1 gap-4 md:grid-cols-2 lg:@min-[940px]/content:grid-cols-4">
      {cards.map((card) => (
        <FigureCard key={card.label} {...card} />
      ))}
    </div>
  );
}
