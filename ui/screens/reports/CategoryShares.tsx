import { m } from "motion/react";
import { Card, CardContent, CardHeading } from "../../components";
import { categoryColor, type CategoryShare } from "../../model";
import { fromLeft, stagger } from "../../theme";

export function CategoryShares({ shares }: { shares: readonly CategoryShare[] }) {
  return (
    <Card>
      <CardHeading glyph="chart-pie">Category Distribution</CardHeading>
      <CardContent>
        <ul className="space-y-4">
          {shares.map(({ category, count, percentage }, i) => (
            <m.li
              key={category}
              data-slot="category-share"
              data-id={category}
              {...fromLeft()}
              transition={stagger(i)}
            >
              <div className="mb-1 flex items-center justify-between text-sm">
                <span className="text-text-primary">{category}</span>
                <span className="text-text-secondary">
                  {count} pallets ({percentage}%)
                </span>
              </div>
              <div className="h-2 overflow-hidden rounded-full bg-bg-tertiary">
                <m.div
                  data-slot="share-fill"
                  className="h-full rounded-full"
                  style={{ backgroundColor: categoryColor(category) }}
                  initial={{ width: 0 }}
                  animate={{ width: `${percentage}%` }}
                  transition={stagger(i, 0.2)}
                />
              </div>
            </m.li>
          ))}
        </ul>
      </CardContent>
    </Card>
  );
}
