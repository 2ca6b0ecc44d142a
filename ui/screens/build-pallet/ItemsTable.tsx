import { measureElement, observeElementRect, useVirtualizer } from "@tanstack/react-virtual";
import { useRef } from "react";
import { Table, TableActionsHead, TableBody, TableHead, TableHeader, TableRow, UnitHeads } from "../../components";
import type { PalletItem } from "../../model";
import { ItemRow } from "./ItemRow";
import { rowKey, type ShownRows } from "./leavingRows";
import { useScrollMargin } from "./useScrollMargin";

/** A row's height until it is drawn and measured: a line of text in 16 px padding, and its border. */
const ROW_HEIGHT = 53;

type ItemsTableProps = {
  rows: ShownRows;
  readOnly: boolean;
  onAskRemove: (item: PalletItem) => void;
  onLeft: (item: PalletItem) => void;
  /** The id of the card title that names the table. */
  labelledBy: string;
};

/**
 * Only the rows in and near the view are in the document, so a unit scanned onto a pallet of 5,000
 * costs the frame it costs on a pallet of 5. One spacer row above and one below stand for the rest;
 * aria-rowcount and aria-rowindex tell assistive technology where the drawn rows stand.
 */
export function ItemsTable({ rows, readOnly, onAskRemove, onLeft, labelledBy }: ItemsTableProps) {
  const body = useRef<HTMLTableSectionElement>(null);
  const scrollMargin = useScrollMargin(body);
  // The interface is not built by the React Compiler; the memoised rows take only the stable measureElement.
  // eslint-disable-next-line react-hooks/incompatible-library
  const virtualizer = useVirtualizer({
    count: rows.count,
    getScrollElement: () => body.current?.closest("main") ?? null,
    estimateSize: () => ROW_HEIGHT,
    getItemKey: rows.keyAt,
    overscan: 10,
    scrollMargin,
    // Where there is no layout, a view of no height would draw no row, and rows of no height all of them.
    observeElementRect: (instance, report) =>
      observeElementRect(instance, (rect) => report(rect.height > 0 ? rect : { ...rect, height: window.innerHeight })),
    // Sizes come from the resize observer's entries only: measuring a row as it is drawn would force a
    // layout of the whole page in the middle of the scan's render.
    measureElement: (element, entry, instance) => (entry ? measureElement(element, entry, instance) : undefined) || ROW_HEIGHT,
  });
  const drawn = virtualizer.getVirtualItems();
  const above = drawn.length > 0 ? drawn[0].start - scrollMargin : 0;
  const below = drawn.length > 0 ? virtualizer.getTotalSize() - (drawn[drawn.length - 1].end - scrollMargin) : 0;
  const columns = readOnly ? 7 : 8;
  const spacer = (height: number) => (
    <tr aria-hidden="true">
      <td colSpan={columns} className="p-0" style={{ height }} />
    </tr>
  );

  return (
    <Table aria-rowcount={rows.count + 1} aria-labelledby={labelledBy}>
      <TableHeader>
        <TableRow aria-rowindex={1}>
          <UnitHeads />
          <TableHead>Added</TableHead>
          {!readOnly && <TableActionsHead>Remove</TableActionsHead>}
        </TableRow>
      </TableHeader>
      <TableBody ref={body}>
        {above > 0 && spacer(above)}
        {drawn.map(({ index }) => {
          const { item, leaving, entering } = rows.rowAt(index);
          return (
            <ItemRow
              key={rowKey(item)}
              item={item}
              index={index}
              entering={entering}
              measure={virtualizer.measureElement}
              readOnly={readOnly}
              leaving={leaving}
              onAskRemove={onAskRemove}
              onLeft={onLeft}
            />
          );
        })}
        {below > 0 && spacer(below)}
      </TableBody>
    </Table>
  );
}
