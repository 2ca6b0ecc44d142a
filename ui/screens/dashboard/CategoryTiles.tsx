import { Card, CardContent, CardHeading } from "../../components";
import { TiltCard, TiltCardBody, TiltCardLayer } from "../../effects";
import type { CategoryCount } from "../../model";

export function CategoryTiles({ rows }: { rows: CategoryCount[] }) {
  return (
    <Card>
      <CardHeading>Category Distribution</CardHeading>
      <CardContent>
        {/* As many across as leave the longest category, APPLIANCES, room in its tile. */}
        <ul role="list" className="grid grid-cols-2 gap-4 md:@min-[560px]/content:grid-cols-4 lg:@min-[1060px]/content:grid-cols-8">
          {rows.map(({ category, count }) => (
            <li key={category} data-slot="category-tile" data-id={category}>
              <TiltCard className="w-full" containerClassName="py-2">
                <TiltCardBody className="w-full rounded-lg border border-border bg-bg-tertiary p-4 text-center transition-colors hover:border-zv-yellow/30">
                  <TiltCardLayer translateZ={30} className="mx-auto text-2xl font-bold text-zv-yellow">
                    {count}
                  </TiltCardLayer>
                  <TiltCardLayer translateZ={20} className="mx-auto mt-1 text-xs text-text-secondary uppercase">
                    {category}
                  </TiltCardLayer>
                </TiltCardBody>
              </TiltCard>
            </li>
          ))}
        </ul>
      </CardContent>
    </Card>
  );
}
