import { motion } from "motion/react";
import { memo } from "react";
import { CategoryBadge, Glyph, TableCell } from "../../../components";
import { formatCurrency, formatDateTime, type PalletItem } from "../../../model";

const rowMotion = {
  initial: { opacity: 0, backgroundColor: "rgba(241, 196, 15, 0.1)" },
  animate: { opacity: 1, backgroundColor: "rgba(241, 196, 15, 0)" },
  leave: { opacity: 0 },
  transition: { duration: 0.3, ease: "easeInOut" },
} as const;

type ItemRowProps = {
  item: PalletItem;
  readOnly: boolean;
  /** Taken off the list: the row fades out, then `onLeft` drops it. */
  leaving: boolean;
  onAskRemove: (item: PalletItem) => void;
  onLeft: (item: PalletItem) => void;
};

// Memoised with stable props, so a row already on the list does not render again when another is added.
export const ItemRow = memo(function ItemRow({ item, readOnly, leaving, onAskRemove, onLeft }: ItemRowProps) {
  return (
    <motion.tr
      className="border-b border-border"
      initial={rowMotion.initial}
      animate={leaving ? rowMotion.leave : rowMotion.animate}
      transition={rowMotion.transition}
      onAnimationComplete={leaving ? () => onLeft(item) : undefined}
      // A leaving row can no longer be reached or read.
      inert={leaving}
    >
      <TableCell className="font-mono text-sm whitespace-nowrap text-text-muted">{item.zvid}</TableCell>
      <TableCell className="font-medium">{item.title}</TableCell>
      <TableCell>
        <CategoryBadge category={item.category} />
      </TableCell>
      <TableCell>{item.grade === "" ? "-" : item.grade}</TableCell>
      <TableCell className="text-right whitespace-nowrap">{formatCurrency(item.cost)}</TableCell>
      <TableCell className="text-right whitespace-nowrap text-accent-green">
        {formatCurrency(item.estimatedValue ?? 0)}
      </TableCell>
      <TableCell className="text-sm whitespace-nowrap text-text-muted">{formatDateTime(item.addedAt)}</TableCell>
      {!readOnly && (
        <TableCell>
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
    </motion.tr>
  );
});
