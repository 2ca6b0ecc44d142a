import { Link } from "react-router";
import {
  ButtonLink,
  FadingTableRow,
  Glyph,
  StatusBadge,
  Table,
  TableActionsHead,
  TableBody,
  TableCell,
  TableHead,
  TableHeader,
  TableRow,
  UnitCells,
  UnitHeads,
} from "../../components";
import { paths } from "../../lib";
import type { PalletItem } from "../../model";

export function ItemsTable({ items, ...names }: { items: PalletItem[]; "aria-labelledby": string }) {
  return (
    <Table {...names}>
      <TableHeader>
        <TableRow>
          <UnitHeads />
          <TableHead>Pallet</TableHead>
          <TableHead>Status</TableHead>
          <TableActionsHead>Open pallet</TableActionsHead>
        </TableRow>
      </TableHeader>
      <TableBody>
        {items.map((item) => (
          <FadingTableRow key={item.id}>
            <UnitCells unit={item} truncateTitle />
            <TableCell>
              {item.pallet && (
                <Link to={paths.pallet(item.palletId)} className="text-sm text-zv-yellow hover:underline">
                  {item.pallet.name}
                </Link>
              )}
            </TableCell>
            <TableCell>{item.pallet && <StatusBadge status={item.pallet.status} />}</TableCell>
            <TableCell pinned>
              <ButtonLink
                to={paths.pallet(item.palletId)}
                variant="ghost"
                size="sm"
                aria-label={`View pallet ${item.pallet?.name ?? item.palletId}`}
              >
                <Glyph name="eye" className="size-4" />
              </ButtonLink>
            </TableCell>
          </FadingTableRow>
        ))}
      </TableBody>
    </Table>
  );
}
