import {
  CategoryBadge,
  StatusBadge,
  Table,
  TableBody,
  TableCaption,
  TableCell,
  TableFooter,
  TableHead,
  TableHeader,
  TableRow,
} from "../../components";
import { formatCurrency, type PalletCategory, type PalletStatus } from "../../model";
import { GallerySection } from "../GallerySection";

const rows: { id: string; name: string; category: PalletCategory; status: PalletStatus; cost: number }[] = [
  { id: "1", name: "Mixed Electronics #042", category: "MIXED", status: "BUILDING", cost: 1850 },
  { id: "2", name: "Phones Lot #017", category: "PHONES", status: "COMPLETE", cost: 4200 },
  { id: "3", name: "Laptops Q1", category: "LAPTOPS", status: "LISTED", cost: 9600 },
];

export function TablePage() {
  return (
    <GallerySection id="table" title="Table">
      <Table>
        <TableCaption>Three sample pallets.</TableCaption>
        <TableHeader>
          <TableRow>
            <TableHead>Name</TableHead>
            <TableHead>Category</TableHead>
            <TableHead>Status</TableHead>
            <TableHead className="text-right">Cost</TableHead>
          </TableRow>
        </TableHeader>
        <TableBody>
          {rows.map((row) => (
            <TableRow key={row.id}>
              <TableCell>{row.name}</TableCell>
              <TableCell>
                <CategoryBadge category={row.category} />
              </TableCell>
              <TableCell>
                <StatusBadge status={row.status} />
              </TableCell>
              <TableCell className="text-right">{formatCurrency(row.cost)}</TableCell>
            </TableRow>
          ))}
        </TableBody>
        <TableFooter>
          <TableRow>
            <TableCell colSpan={3}>Total</TableCell>
            <TableCell className="text-right">{formatCurrency(rows.reduce((sum, row) => sum + row.cost, 0))}</TableCell>
          </TableRow>
        </TableFooter>
      </Table>
    </GallerySection>
  );
}
