import { AnimatePresence } from "motion/react";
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
import { ItemRow } from "./ItemRow";

type ItemsCardProps = {
  items: readonly PalletItem[];
  readOnly: boolean;
  onAskRemove: (item: PalletItem) => void;
};

// Its own key beside the id: a freed id given to a new unit must not take over the row still fading out.
const rowKey = (item: PalletItem) => `${item.id}@${item.addedAt}`;

/** Renders only when the list changes, never on a keystroke in the identifier field. */
export const ItemsCard = memo(function ItemsCard({ items, readOnly, onAskRemove }: ItemsCardProps) {
  return (
    <Card>
      <CardHeader>
        <CardTitle>Items on Pallet ({items.length})</CardTitle>
      </CardHeader>
      <CardContent>
        {items.length === 0 ? (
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
              {/* Presence does not touch the layout of the other rows: without this every row would render on each change. */}
              <AnimatePresence presenceAffectsLayout={false}>
                {items.map((item) => (
                  <ItemRow key={rowKey(item)} item={item} readOnly={readOnly} onAskRemove={onAskRemove} />
                ))}
              </AnimatePresence>
            </TableBody>
          </Table>
        )}
      </CardContent>
    </Card>
  );
});
