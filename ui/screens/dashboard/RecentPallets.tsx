import { Link } from "react-router";
import { Card, CardContent, CardHeading, Glyph, GlyphBox, PalletMeta, StatusBadge } from "../../components";
import { paths } from "../../lib";
import { formatCurrency, formatDate, type Pallet } from "../../model";

export function RecentPallets({ pallets }: { pallets: Pallet[] }) {
  return (
    <Card className="lg:@min-[780px]/content:col-span-2">
      <CardHeading
        action={
          <Link to={paths.pallets} className="flex items-center gap-1 text-sm text-zv-yellow hover:underline">
            View all
            <Glyph name="arrow-right" className="size-4" />
          </Link>
        }
      >
        Recent Pallets
      </CardHeading>
      <CardContent>
        <ul role="list" className="space-y-4">
          {pallets.map((pallet) => (
            <li
              key={pallet.id}
              data-slot="recent-pallet"
              data-id={pallet.id}
              className="flex animate-enter-below items-center justify-between rounded-lg bg-bg-tertiary p-4 transition-colors [--zv-offset:10px] hover:bg-border/50"
            >
              <div className="flex items-center gap-4">
                <GlyphBox glyph="package" className="p-2" />
                <div>
                  <Link
                    to={paths.pallet(pallet.id)}
                    className="font-medium text-text-primary transition-colors hover:text-zv-yellow"
                  >
                    {pallet.name}
                  </Link>
                  <PalletMeta category={pallet.category} itemCount={pallet.itemCount} />
                </div>
              </div>
              <div className="flex items-center gap-4">
                <div className="text-right whitespace-nowrap">
                  <p className="text-sm font-medium text-text-primary">{formatCurrency(pallet.estimatedValue)}</p>
                  <p className="text-xs text-text-muted">{formatDate(pallet.updatedAt)}</p>
                </div>
                <StatusBadge status={pallet.status} />
              </div>
            </li>
          ))}
        </ul>
      </CardContent>
    </Card>
  );
}
