import { memo } from "react";
import {
  Card,
  CardContent,
  CardHeader,
  CardTitle,
  EmptyState,
  Table,
  TableBody,
  TableHead,
  TableHeader,
  TableRow,
} from "../../../components";
import type { PalletItem } from "../../../model";
import { useLeavingRows } from "./leavingRows";
import { RowBlock, toBlocks } from "./RowBlock";

type ItemsCardProps = {
  items: readonly PalletItem[];
  readOnly: boolean;
  onAskRemove: (item: PalletItem) => void;
};

/** Renders only when the list changes, never on a keystroke in the identifier field. */
export const ItemsCard = memo(function ItemsCard({ items, readOnly, onAskRemove }: ItemsCardProps) {
  const { rows, settle } = useLeavingRows(items);
  return (
    <Card>
      <CardHeader>
        <CardTitle>Items on Pallet ({items.length})</CardTitle>
      </CardHeader>
      <CardContent>
        {/* The last row removed fades out like any other before the empty state takes its place. */}
        {rows.length === 0 ? (
          <EmptyState glyph="package" title="No items added yet" description="Scan or enter a ZVID to add items" />
        ) : (
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>ZVID</TableHead>
                <TableHead>Item</TableHead>
                <TableHead>Category</TableHead>
                <TableHead>Grade</TableHead>
                <TableHead className="text-right">Cost</TableHead>
                <TableHead className="text-right">Est. Value</TableHead>
                <TableHead>Added</TableHead>
                {!readOnly && (
                  <TableHead>
                    <span className="sr-only">Remove</span>
                  </TableHead>
                )}
              </TableRow>
            </TableHeader>
            <TableBody>
              {toBlocks(rows).map((block) => (
                <RowBlock
                  key={block.key}
                  rows={block.rows}
                  readOnly={readOnly}
                  onAskRemove={onAskRemove}
                  onLeft={settle}
                />
              ))}
            </TableBody>
          </Table>
        )}
      </CardContent>
    </Card>
  );
});
