import { Card, CardContent, CardHeading } from "../../components";
import { formatCurrency, type MonthlySales } from "../../model";
import { staggered } from "../../theme";
import { columnHeights } from "./state";

export function SalesTrendChart({ series }: { series: readonly MonthlySales[] }) {
  const heights = columnHeights(series);
  return (
    <Card>
      <CardHeading glyph="trending-up">Sales Trend</CardHeading>
      <CardContent>
        <div className="flex h-64 items-end gap-2">
          {series.map(({ month, sales }, i) => (
            <div
              key={month}
              data-slot="month-column"
              data-id={month}
              className="flex flex-1 animate-grow-height flex-col"
              style={{ height: `${heights[i]}%`, ...staggered(i) }}
            >
              {/* Focusable so the amount can also be read from the keyboard. */}
              <div
                role="img"
                aria-label={`${month}: ${formatCurrency(sales)}`}
                tabIndex={0}
                className="group relative flex-1 cursor-pointer rounded-t-lg bg-linear-to-t from-zv-yellow to-zv-yellow/60 focus:outline-none focus-visible:ring-2 focus-visible:ring-white"
              >
                <span
                  data-slot="bar-tooltip"
                  className="pointer-events-none absolute -top-8 left-1/2 -translate-x-1/2 rounded border border-border bg-bg-card px-2 py-1 text-xs whitespace-nowrap opacity-0 transition-opacity group-hover:opacity-100 group-focus-visible:opacity-100"
                >
                  {formatCurrency(sales)}
                </span>
              </div>
              <span className="mt-2 text-center text-xs text-text-muted">{month}</span>
            </div>
          ))}
        </div>
      </CardContent>
    </Card>
  );
}
