import { memo, useId } from "react";
import { Card, CardContent, CardHeading, EmptyState } from "../../components";
import type { PalletItem } from "../../model";
import { useLeavingRows } from "./leavingRows";
import { ItemsTable } from "./ItemsTable";

type ItemsCardProps = {
  items: readonly PalletItem[];
  readOnly: boolean;
  onAskRemove: (item: PalletItem) => void;
};

/** Renders only when the list changes, never on a keystroke in the identifier field. */
export const ItemsCard = memo(function ItemsCard({ items, readOnly, onAskRemove }: ItemsCardProps) {
  const { rows, settle } = useLeavingRows(items);
  const titleId = useId();
  return (
    <Card>
      <CardHeading level={3} id={titleId}>
        Items on Pallet ({items.length})
      </CardHeading>
      <CardContent>
        {/* The last row removed fades out like any other before the empty state takes its place. */}
        {rows.count === 0 ? (
          <EmptyState glyph="package" title="No items added yet" description="Scan or enter a ZVID to add items" />
        ) : (
          <ItemsTable rows={rows} readOnly={readOnly} onAskRemove={onAskRemove} onLeft={settle} labelledBy={titleId} />
        )}
      </CardContent>
    </Card>
  );
});
