import { useId, type Dispatch } from "react";
import { Link } from "react-router";
import { Button, ButtonLink, Glyph, GlyphBox, PalletMeta, StatusBadge } from "../../components";
import { TiltCard, TiltCardBody, TiltCardLayer } from "../../effects";
import { paths } from "../../lib";
import { formatCurrency, formatDate, type Pallet } from "../../model";
import { PalletCardMenu } from "./PalletCardMenu";
import type { PalletsAction } from "./state";

function ValueLine({ label, value, className }: { label: string; value: number; className: string }) {
  return (
    <div className="flex items-center justify-between text-sm">
      <span className="text-text-secondary">{label}</span>
      <span className={className}>{formatCurrency(value)}</span>
    </div>
  );
}

export function PalletCard({
  pallet,
  menuOpen,
  dispatch,
}: {
  pallet: Pallet;
  menuOpen: boolean;
  dispatch: Dispatch<PalletsAction>;
}) {
  // The card's link is named by the pallet's name alone; the rest of the card describes it.
  const id = useId();
  const [nameId, metaId, valuesId, footerId] = ["name", "meta", "values", "footer"].map((part) => `${id}-${part}`);
  return (
    <TiltCard containerClassName="w-full py-2" className="w-full">
      <TiltCardBody
        className="relative w-full rounded-xl border border-border bg-bg-card p-5 transition-colors hover:border-zv-yellow/30"
      >
        <PalletCardMenu pallet={pallet} open={menuOpen} dispatch={dispatch} />
        <Link
          to={paths.pallet(pallet.id)}
          className="block w-full"
          aria-labelledby={nameId}
          aria-describedby={`${metaId} ${valuesId} ${footerId}`}
        >
          <TiltCardLayer translateZ={20} className="mb-4 flex w-full items-center gap-3">
            <GlyphBox glyph="package" size="lg" />
            <div className="min-w-0 flex-1">
              {/* The menu button reaches 24 px into the card's content, beside the name only. */}
              <h2 id={nameId} className="truncate pr-6 font-semibold text-text-primary">{pallet.name}</h2>
              <div id={metaId}>
                <PalletMeta category={pallet.category} itemCount={pallet.itemCount} />
              </div>
            </div>
          </TiltCardLayer>
          <TiltCardLayer translateZ={15} id={valuesId} className="mb-4 w-full space-y-2">
            <ValueLine label="Cost:" value={pallet.totalCost} className="text-text-primary" />
            <ValueLine label="Est. Value:" value={pallet.estimatedValue} className="text-accent-green" />
            {Boolean(pallet.listPrice) && (
              <ValueLine label="List Price:" value={pallet.listPrice ?? 0} className="text-zv-yellow" />
            )}
            {Boolean(pallet.soldPrice) && (
              <ValueLine label="Sold For:" value={pallet.soldPrice ?? 0} className="font-medium text-zv-yellow" />
            )}
          </TiltCardLayer>
          <TiltCardLayer
            translateZ={10}
            id={footerId}
            className="flex w-full items-center justify-between border-t border-border pt-4"
          >
            <span className="text-xs text-text-muted">{formatDate(pallet.updatedAt)}</span>
            <StatusBadge status={pallet.status} />
          </TiltCardLayer>
        </Link>
        {pallet.status === "BUILDING" && (
          <TiltCardLayer translateZ={25} className="mt-4 w-full border-t border-border pt-4">
            <ButtonLink to={paths.build(pallet.id)} variant="secondary" size="sm" className="w-full">
              <Glyph name="hammer" className="mr-1 size-4" />
              Build
            </ButtonLink>
          </TiltCardLayer>
        )}
        {pallet.status === "COMPLETE" && (
          <TiltCardLayer translateZ={25} className="mt-4 w-full border-t border-border pt-4">
            <Button type="button" variant="secondary" size="sm" className="w-full">
              <Glyph name="tag" className="mr-1 size-4" />
              List
            </Button>
          </TiltCardLayer>
        )}
      </TiltCardBody>
    </TiltCard>
  );
}
