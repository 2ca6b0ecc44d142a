import { formatCurrency, type PalletItem } from "../model";
import { CategoryBadge } from "./CategoryBadge";
import { TableCell, TableHead } from "./Table";

/** The heads of the six unit columns. */
export function UnitHeads() {
  return (
    <>
      <TableHead>ZVID</TableHead>
      <TableHead>Item</TableHead>
      <TableHead>Category</TableHead>
      <TableHead>Grade</TableHead>
      <TableHead className="text-right">Cost</TableHead>
      <TableHead className="text-right">Est. Value</TableHead>
    </>
  );
}

export type UnitCellsProps = {
  unit: PalletItem;
  /** Cuts the title at 320 px with an ellipsis, where a wide table would otherwise grow. */
  truncateTitle?: boolean;
};

/** The six unit columns of a table row: ZVID, title, category, grade, cost and estimated value. */
export function UnitCells({ unit, truncateTitle = false }: UnitCellsProps) {
  return (
    <>
      {/* A unit's ZVID is always one identifier (the lookup takes no other text): one line, never broken at its dashes. */}
      <TableCell className="font-mono text-sm whitespace-nowrap text-text-muted">{unit.zvid}</TableCell>
      <TableCell className="font-medium">
        {truncateTitle ? <div className="max-w-80 truncate">{unit.title}</div> : unit.title}
      </TableCell>
      <TableCell>
        <CategoryBadge category={unit.category} />
      </TableCell>
      {/* A unit without a grade shows a dash. */}
      <TableCell>{unit.grade === "" ? "-" : unit.grade}</TableCell>
      <TableCell className="text-right whitespace-nowrap">{formatCurrency(unit.cost)}</TableCell>
      <TableCell className="text-right whitespace-nowrap text-accent-green">
        {formatCurrency(unit.estimatedValue ?? 0)}
      </TableCell>
    </>
  );
}
