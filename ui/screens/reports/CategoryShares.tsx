import { Card, CardContent, CardHeading } from "../../components";
import { categoryColor, type CategoryShare } from "../../model";
import { staggered } from "../../theme";

export function CategoryShares({ shares }: { shares: readonly CategoryShare[] }) {
  return (
    <Card>
      <CardHeading glyph="chart-pie">Category Distribution</CardHeading>
      <CardContent>
        <ul role="list" className="space-y-4">
          {shares.map(({ category, count, percentage }, i) => (
            <li key={category} data-slot="category-share" data-id={category} className="animate-enter-left" style={staggered(i)}>
              <div className="mb-1 flex items-center justify-between text-sm">
                <span className="text-text-primary">{category}</span>
                <span className="text-text-secondary">
                  {count} pallets ({percentage}%)
                </span>
              </div>
              <div className="h-2 overflow-hidden rounded-full bg-bg-tertiary">
                <div
                  data-slot="share-fill"
                  className="h-full animate-grow-width rounded-full"
                  style={{ backgroundColor: categoryColor(category), width: `${percentage}%`, ...staggered(i, 0.2) }}
                />
              </div>
            </li>
          ))}
        </ul>
      </CardContent>
    </Card>
  );
}
