import { memo, useId, type Dispatch } from "react";
import {
  Button,
  Card,
  CardContent,
  CardHeading,
  EmptyState,
  Table,
  TableActionsHead,
  TableBody,
  TableHead,
  TableHeader,
  TableRow,
  useRowFocus,
} from "../../components";
import type { Sale } from "../../model";
import { SaleRow } from "./SaleRow";
import type { SalesAction, SalesStatus } from "./state";

type Props = {
  sales: readonly Sale[];
  dispatch: Dispatch<SalesAction>;
  /** The last sale action's status, and the id of the region that shows it: the row a sale was paid
   * or shipped in carries it (a recorded sale's is carried by "Record Sale"). */
  status: SalesStatus | null;
  statusId: string;
};

export const SalesHistory = memo(function SalesHistory({ sales, dispatch, status, statusId }: Props) {
  // Marking a sale paid takes its button away, and a tab can take the whole row: the focus stays in the table.
  const body = useRowFocus();
  const titleId = useId();
  return (
    <Card>
      <CardHeading glyph="dollar-sign" id={titleId}>
        Sales History
      </CardHeading>
      <CardContent>
        {sales.length === 0 ? (
          <EmptyState
            glyph="dollar-sign"
            title="No sales recorded yet"
            action={
              <Button variant="outline" onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "recordSale" } })}>
                Record your first sale
              </Button>
            }
          />
        ) : (
          <Table aria-labelledby={titleId}>
            <TableHeader>
              <TableRow>
                <TableHead>Pallet</TableHead>
                <TableHead>Customer</TableHead>
                <TableHead className="text-right">Sale Price</TableHead>
                <TableHead>Payment</TableHead>
                <TableHead>Shipping</TableHead>
                <TableHead>Date</TableHead>
                <TableActionsHead>Actions</TableActionsHead>
              </TableRow>
            </TableHeader>
            <TableBody ref={body}>
              {sales.map((sale) => (
                <SaleRow
                  key={sale.id}
                  sale={sale}
                  dispatch={dispatch}
                  describedBy={status?.action !== "recorded" && status?.saleId === sale.id ? statusId : undefined}
                />
              ))}
            </TableBody>
          </Table>
        )}
      </CardContent>
    </Card>
  );
});
