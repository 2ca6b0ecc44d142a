import { m } from "motion/react";
import type { Dispatch } from "react";
import { Link } from "react-router";
import { Badge, Button, ButtonLink, Glyph, PalletMeta, TableCell, TableRow } from "../../components";
import { paths } from "../../lib";
import { formatCurrency, formatDate, paymentBadgeVariant, type Sale } from "../../model";
import { fadeIn } from "../../theme";
import { isAwaitingShipment, isPending, isShipped, saleProfit, type SalesAction } from "./state";

const FadingRow = m.create(TableRow);

// A loss reads "-$150.00 profit", not "+-$150.00 profit".
function profitText(sale: Sale): string {
  const profit = saleProfit(sale);
  return `${profit < 0 ? "" : "+"}${formatCurrency(profit)} profit`;
}

function ShippingCell({ sale }: { sale: Sale }) {
  if (isShipped(sale)) {
    return (
      <>
        <Badge variant="success">Shipped</Badge>
        {sale.trackingNumber && <p className="mt-1 font-mono text-xs text-text-muted">{sale.trackingNumber}</p>}
      </>
    );
  }
  if (isAwaitingShipment(sale)) return <Badge variant="info">Ready to Ship</Badge>;
  return <span className="text-text-muted">-</span>;
}

function RowActions({ sale, dispatch }: { sale: Sale; dispatch: Dispatch<SalesAction> }) {
  return (
    <div className="flex items-center gap-1">
      {isPending(sale) && (
        <Button
          variant="ghost"
          size="sm"
          title="Mark as Paid"
          aria-label="Mark as Paid"
          onClick={() => dispatch({ type: "markedPaid", saleId: sale.id })}
        >
          <Glyph name="credit-card" className="size-4" />
        </Button>
      )}
      {isAwaitingShipment(sale) && (
        <Button
          variant="ghost"
          size="sm"
          title="Mark as Shipped"
          aria-label="Mark as Shipped"
          onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "markShipped", sale } })}
        >
          <Glyph name="truck" className="size-4" />
        </Button>
      )}
      <ButtonLink variant="ghost" size="sm" to={paths.pallet(sale.palletId)} title="View Pallet" aria-label="View Pallet">
        <Glyph name="eye" className="size-4" />
      </ButtonLink>
    </div>
  );
}

/** One sale; it fades in whenever it is shown anew (loaded, added, or brought back by search or tab). */
export function SaleRow({ sale, dispatch }: { sale: Sale; dispatch: Dispatch<SalesAction> }) {
  const { pallet, customer } = sale;
  return (
    <FadingRow className="hover:bg-transparent" {...fadeIn} data-id={sale.id}>
      <TableCell>
        <Link
          to={paths.pallet(sale.palletId)}
          className="font-medium text-text-primary transition-colors hover:text-zv-yellow"
        >
          {pallet?.name}
        </Link>
        <PalletMeta category={pallet?.category} itemCount={pallet?.itemCount ?? 0} className="whitespace-nowrap" />
      </TableCell>
      <TableCell>
        <div className="flex items-center gap-2">
          <span className="rounded-full bg-bg-tertiary p-2">
            <Glyph name="user" className="size-4 text-text-muted" />
          </span>
          <div>
            <p className="font-medium text-text-primary">{customer?.name}</p>
            {customer?.company && <p className="text-xs text-text-muted">{customer.company}</p>}
          </div>
        </div>
      </TableCell>
      <TableCell className="text-right whitespace-nowrap">
        <p className="font-bold text-zv-yellow">{formatCurrency(sale.salePrice)}</p>
        {pallet && <p className="text-xs text-accent-green">{profitText(sale)}</p>}
      </TableCell>
      <TableCell>
        <Badge variant={paymentBadgeVariant(sale.paymentStatus)}>{sale.paymentStatus}</Badge>
        {sale.paymentMethod && <p className="mt-1 text-xs text-text-muted">{sale.paymentMethod}</p>}
      </TableCell>
      <TableCell>
        <ShippingCell sale={sale} />
      </TableCell>
      <TableCell className="text-sm whitespace-nowrap text-text-muted">{formatDate(sale.soldAt)}</TableCell>
      <TableCell>
        <RowActions sale={sale} dispatch={dispatch} />
      </TableCell>
    </FadingRow>
  );
}
