import { memo } from "react";
import { Card, CardContent, CardHeading, GlyphBox } from "../../components";
import { formatCurrency, type Customer } from "../../model";

function CustomerTile({ customer }: { customer: Customer }) {
  return (
    <li className="rounded-lg border border-border bg-bg-tertiary p-4" data-slot="customer-tile" data-id={customer.id}>
      <div className="flex items-center gap-3">
        <GlyphBox glyph="user" className="rounded-full" />
        <div className="min-w-0">
          <p className="truncate font-medium text-text-primary">{customer.name}</p>
          {customer.company && <p className="truncate text-sm text-text-muted">{customer.company}</p>}
        </div>
      </div>
      <div className="mt-3 flex justify-between border-t border-border pt-3 text-sm">
        <span className="text-text-secondary">Total Purchases</span>
        <span className="font-medium text-zv-yellow">{formatCurrency(customer.totalPurchases)}</span>
      </div>
    </li>
  );
}

/** Every customer with their purchases; search and tabs leave this panel alone. */
export const CustomerTiles = memo(function CustomerTiles({ customers }: { customers: readonly Customer[] }) {
  return (
    <Card>
      <CardHeading glyph="users">Customers</CardHeading>
      <CardContent>
        <ul role="list" aria-label="Customers" className="grid grid-cols-1 gap-4 md:grid-cols-2 lg:grid-cols-3">
          {customers.map((customer) => (
            <CustomerTile key={customer.id} customer={customer} />
          ))}
        </ul>
      </CardContent>
    </Card>
  );
});
