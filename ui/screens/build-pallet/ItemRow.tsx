import { m } from "motion/react";
import { memo, useState } from "react";
import { Glyph, TableCell, UnitCells } from "../../components";
import { formatDateTime, type PalletItem } from "../../model";
import { fadeIn, rowFade } from "../../theme";

type ItemRowProps = {
  item: PalletItem;
  /** Its place in the list, from 0 (the header is row 1 of the table). */
  index: number;
  /** Plays the entrance when drawn; a row drawn because the view scrolled to it does not. */
  entering: boolean;
  /** Tells the virtualiser the row's drawn height. */
  measure: (row: HTMLTableRowElement | null) => void;
  readOnly: boolean;
  /** Taken off the list: the row fades out, then `onLeft` drops it. */
  leaving: boolean;
  onAskRemove: (item: PalletItem) => void;
  onLeft: (item: PalletItem) => void;
};

// Memoised: a drawn row renders again only when its place on the list or its state changes.
export const ItemRow = memo(function ItemRow({ item, index, entering, measure, readOnly, leaving, onAskRemove, onLeft }: ItemRowProps) {
  // The entrance plays once, from the moment the row is drawn.
  const [entered] = useState(entering);
  return (
    <m.tr
      ref={measure}
      data-index={index}
      aria-rowindex={index + 2}
      className={entered ? "animate-row-enter border-b border-border" : "border-b border-border"}
      // The style sheet's row-enter fades it in on the tint; motion plays only the fade out.
      initial={false}
      animate={leaving ? fadeIn.exit : fadeIn.animate}
      transition={rowFade}
      onAnimationComplete={leaving ? () => onLeft(item) : undefined}
      // A leaving row can no longer be reached or read.
      inert={leaving}
    >
      <RowCells item={item} readOnly={readOnly} onAskRemove={onAskRemove} />
    </m.tr>
  );
});

type RowCellsProps = Pick<ItemRowProps, "item" | "readOnly" | "onAskRemove">;

// Apart from the row: a row that only moves down the list draws its cells again for nothing.
const RowCells = memo(function RowCells({ item, readOnly, onAskRemove }: RowCellsProps) {
  return (
    <>
      <UnitCells unit={item} />
      <TableCell className="text-sm whitespace-nowrap text-text-muted">{formatDateTime(item.addedAt)}</TableCell>
      {!readOnly && (
        <TableCell pinned>
          <button
            type="button"
            aria-label={`Remove ${item.title}`}
            className="p-1 text-text-muted transition-colors hover:text-accent-red"
            onClick={() => onAskRemove(item)}
          >
            <Glyph name="trash-2" className="size-4" />
          </button>
        </TableCell>
      )}
    </>
  );
});
