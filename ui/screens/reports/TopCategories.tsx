import { Card, CardContent, CardHeading } from "../../components";
import { categoryColor, formatCurrency, tint, type CategorySales } from "../../model";
import { staggered } from "../../theme";

export function TopCategories({ rows }: { rows: CategorySales[] }) {
  return (
    <Card>
      <CardHeading glyph="package">Top Selling Categories</CardHeading>
      <CardContent>
        {/* Four across only where each tile holds its revenue. */}
        <ul role="list" className="grid grid-cols-1 gap-4 md:grid-cols-2 lg:@min-[760px]/content:grid-cols-4">
          {rows.map(({ category, sales, revenue }, i) => (
            <li
              key={category}
              data-slot="top-category"
              data-id={category}
              className="animate-enter-below rounded-lg border border-border bg-bg-tertiary p-4"
              style={staggered(i)}
            >
              <div className="mb-3 flex items-center gap-3">
                <div
                  className="flex size-10 items-center justify-center rounded-lg"
                  style={{ backgroundColor: tint(categoryColor(category)) }}
                >
                  <span className="text-lg font-bold" style={{ color: categoryColor(category) }}>
                    #{i + 1}
                  </span>
                </div>
                <div>
                  <p className="font-medium text-text-primary">{category}</p>
                  <p className="text-sm text-text-muted">{sales} pallets sold</p>
                </div>
              </div>
              <div className="border-t border-border pt-3">
                <p className="text-2xl font-bold text-zv-yellow">{formatCurrency(revenue)}</p>
                <p className="text-xs text-text-muted">Total Revenue</p>
              </div>
            </li>
          ))}
        </ul>
      </CardContent>
    </Card>
  );
}
