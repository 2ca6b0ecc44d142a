import { m } from "motion/react";
import { Link } from "react-router";
import {
  ButtonLink,
  CategoryBadge,
  Glyph,
  StatusBadge,
  Table,
  TableBody,
  TableCell,
  TableHead,
  TableHeader,
  TableRow,
} from "../../../components";
import { paths } from "../../../lib";
import { formatCurrency, type PalletItem } from "../../../model";

const FadingRow = m.create(TableRow);

export function ItemsTable({ items }: { items: PalletItem[] }) {
  return (
    <Table>
      <TableHeader>
        <TableRow>
          <TableHead>ZVID</TableHead>
          <TableHead>Item</TableHead>
          <TableHead>Category</TableHead>
          <TableHead>Grade</TableHead>
          <TableHead className="text-right">Cost</TableHead>
          <TableHead className="text-right">Est. Value</TableHead>
          <TableHead>Pallet</TableHead>
          <TableHead>Status</TableHead>
          <TableHead>
            <span className="sr-only">Open pallet</span>
          </TableHead>
        </TableRow>
      </TableHeader>
      <TableBody>
        {items.map((item) => (
          <FadingRow key={item.id} className="hover:bg-transparent" initial={{ opacity: 0 }} animate={{ opacity: 1 }}>
            <TableCell className="font-mono text-sm whitespace-nowrap text-text-muted">{item.zvid}</TableCell>
            <TableCell className="font-medium">
              <div className="max-w-80 truncate">{item.title}</div>
            </TableCell>
            <TableCell>
              <CategoryBadge category={item.category} />
            </TableCell>
            <TableCell>{item.grade || "-"}</TableCell>
            <TableCell className="text-right whitespace-nowrap">{formatCurrency(item.cost)}</TableCell>
            <TableCell className="text-right whitespace-nowrap text-accent-green">
              {formatCurrency(item.estimatedValue ?? 0)}
            </TableCell>
            <TableCell>
              {item.pallet && (
                <Link to={paths.pallet(item.palletId)} className="text-sm text-zv-yellow hover:underline">
                  {item.pallet.name}
                </Link>
              )}
            </TableCell>
            <TableCell>{item.pallet && <StatusBadge status={item.pallet.status} />}</TableCell>
            <TableCell>
              <ButtonLink
                to={paths.pallet(item.palletId)}
                variant="ghost"
                size="sm"
                aria-label={`View pallet ${item.pallet?.name ?? item.palletId}`}
              >
                <Glyph name="eye" className="size-4" />
              </ButtonLink>
            </TableCell>
          </FadingRow>
        ))}
      </TableBody>
    </Table>
  );
}
