import type { Dispatch } from "react";
import { Link } from "react-router";
import { Badge, Button, ButtonLink, FadingTableRow, Glyph, PalletMeta, TableCell, Tooltip } from "../../components";
import { cn, paths } from "../../lib";
import { formatCurrency, formatDate, paymentBadgeVariant, type GlyphName, type Sale } from "../../model";
import { isAwaitingShipment, isPending, isShipped, saleProfit, type SalesAction } from "./state";

// Names, methods and tracking numbers are typed by the user: an unbroken one breaks inside its cell,
// 96 to 240 px wide, rather than widen the table; the lower bound keeps ordinary words whole.
const longText = "min-w-24 max-w-60 wrap-anywhere";

// A loss reads "-$150.00 profit" in red, not "+-$150.00 profit" in green.
function Profit({ sale }: { sale: Sale }) {
  const profit = saleProfit(sale);
  return (
    <p className={cn("text-xs", profit < 0 ? "text-accent-red" : "text-accent-green")}>
      {`${profit < 0 ? "" : "+"}${formatCurrency(profit)} profit`}
    </p>
  );
}

function ShippingCell({ sale }: { sale: Sale }) {
  if (isShipped(sale)) {
    return (
      <>
        <Badge variant="success">Shipped</Badge>
        {sale.trackingNumber && (
          <p data-slot="tracking-number" className={cn("mt-1 font-mono text-xs text-text-muted", longText)}>
            {sale.trackingNumber}
          </p>
        )}
      </>
    );
  }
  if (isAwaitingShipment(sale)) return <Badge variant="info">Ready to Ship</Badge>;
  return <span className="text-text-muted">-</span>;
}

type RowActionProps = { label: string; glyph: GlyphName; describedBy?: string; onClick: () => void };

// A glyph button named by its tooltip.
function RowAction({ label, glyph, describedBy, onClick }: RowActionProps) {
  return (
    <Tooltip text={label}>
      <Button variant="ghost" size="sm" aria-label={label} aria-describedby={describedBy} onClick={onClick}>
        <Glyph name={glyph} className="size-4" />
      </Button>
    </Tooltip>
  );
}

type RowProps = {
  sale: Sale;
  dispatch: Dispatch<SalesAction>;
  /** The status that speaks of this sale: the focus stays among the row's actions as one goes, so they carry it. */
  describedBy?: string;
};

function RowActions({ sale, dispatch, describedBy }: RowProps) {
  return (
    <div className="flex items-center gap-1">
      {isPending(sale) && (
        <RowAction
          label="Mark as Paid"
          glyph="credit-card"
          describedBy={describedBy}
          onClick={() => dispatch({ type: "markedPaid", saleId: sale.id })}
        />
      )}
      {isAwaitingShipment(sale) && (
        <RowAction
          label="Mark as Shipped"
          glyph="truck"
          describedBy={describedBy}
          onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "markShipped", sale } })}
        />
      )}
      <Tooltip text="View Pallet">
        <ButtonLink
          variant="ghost"
          size="sm"
          to={paths.pallet(sale.palletId)}
          aria-label="View Pallet"
          aria-describedby={describedBy}
        >
          <Glyph name="eye" className="size-4" />
        </ButtonLink>
      </Tooltip>
    </div>
  );
}

/** One sale; it fades in whenever it is shown anew (loaded, added, or brought back by search or tab). */
export function SaleRow({ sale, dispatch, describedBy }: RowProps) {
  const { pallet, customer } = sale;
  return (
    <FadingTableRow data-id={sale.id}>
      <TableCell>
        <div className={longText}>
          <Link
            to={paths.pallet(sale.palletId)}
            className="font-medium text-text-primary transition-colors hover:text-zv-yellow"
          >
            {pallet?.name}
          </Link>
        </div>
        <PalletMeta category={pallet?.category} itemCount={pallet?.itemCount ?? 0} className="whitespace-nowrap" />
      </TableCell>
      <TableCell>
        <div className="flex items-center gap-2">
          <span className="rounded-full bg-bg-tertiary p-2">
            <Glyph name="user" className="size-4 text-text-muted" />
          </span>
          <div className={longText}>
            <p className="font-medium text-text-primary">{customer?.name}</p>
            {customer?.company && <p className="text-xs text-text-muted">{customer.company}</p>}
          </div>
        </div>
      </TableCell>
      <TableCell className="text-right whitespace-nowrap">
        <p className="font-bold text-zv-yellow">{formatCurrency(sale.salePrice)}</p>
        {pallet && <Profit sale={sale} />}
      </TableCell>
      <TableCell>
        <Badge variant={paymentBadgeVariant(sale.paymentStatus)}>{sale.paymentStatus}</Badge>
        {sale.paymentMethod && <p className={cn("mt-1 text-xs text-text-muted", longText)}>{sale.paymentMethod}</p>}
      </TableCell>
      <TableCell>
        <ShippingCell sale={sale} />
      </TableCell>
      <TableCell className="text-sm whitespace-nowrap text-text-muted">{formatDate(sale.soldAt)}</TableCell>
      <TableCell pinned>
        <RowActions sale={sale} dispatch={dispatch} describedBy={describedBy} />
      </TableCell>
    </FadingTableRow>
  );
}
