import { useId } from "react";
import {
  Card,
  CardContent,
  CardHeading,
  Glyph,
  Table,
  TableBody,
  TableCell,
  TableFooter,
  TableHead,
  TableHeader,
  TableRow,
} from "../../components";
import { cn } from "../../lib";
import { categoryColor, formatCurrency, type ValueReport } from "../../model";
import { marginText, overallMargin, rowMargin, rowProfit } from "./state";

const head = "h-auto px-4 py-3";
const cell = "px-4 py-3";

export function ValueTable({ report }: { report: ValueReport }) {
  const titleId = useId();
  return (
    <Card>
      <CardHeading glyph="chart-column" id={titleId}>
        Value by Category
      </CardHeading>
      <CardContent>
        <Table aria-labelledby={titleId}>
          <TableHeader>
            <tr className="border-b border-border">
              <TableHead className={head}>Category</TableHead>
              <TableHead className={cn(head, "text-right")}>Cost Value</TableHead>
              <TableHead className={cn(head, "text-right")}>Est. Value</TableHead>
              <TableHead className={cn(head, "text-right")}>Potential Profit</TableHead>
              <TableHead className={cn(head, "text-right")}>Margin</TableHead>
            </tr>
          </TableHeader>
          <TableBody>
            {report.valueByCategory.map((row) => {
              const margin = rowMargin(row);
              return (
                <TableRow key={row.category} data-id={row.category}>
                  <TableCell className={cell}>
                    <span className="flex items-center gap-2">
                      <span className="size-3 rounded-full" style={{ backgroundColor: categoryColor(row.category) }} />
                      {row.category}
                    </span>
                  </TableCell>
                  <TableCell className={cn(cell, "text-right")}>{formatCurrency(row.cost)}</TableCell>
                  <TableCell className={cn(cell, "text-right")}>{formatCurrency(row.estimated)}</TableCell>
                  <TableCell className={cn(cell, "text-right font-medium text-accent-green")}>
                    {formatCurrency(rowProfit(row))}
                  </TableCell>
                  <TableCell className={cn(cell, "text-right")}>
                    {margin === null ? (
                      <span className="text-text-muted" title="No cost to measure a margin against">
                        {marginText(margin)}
                      </span>
                    ) : (
                      <span className="inline-flex items-center text-accent-green">
                        <Glyph name="arrow-up-right" className="mr-1 size-4" />
                        {marginText(margin)}
                      </span>
                    )}
                  </TableCell>
                </TableRow>
              );
            })}
          </TableBody>
          <TableFooter>
            <tr data-slot="total-row">
              <TableCell className={cn(cell, "font-medium")}>Total</TableCell>
              <TableCell className={cn(cell, "text-right font-medium")}>
                {formatCurrency(report.totalInventoryValue)}
              </TableCell>
              <TableCell className={cn(cell, "text-right font-medium")}>
                {formatCurrency(report.totalEstimatedValue)}
              </TableCell>
              <TableCell className={cn(cell, "text-right font-bold text-zv-yellow")}>
                {formatCurrency(report.potentialProfit)}
              </TableCell>
              <TableCell className={cn(cell, "text-right font-medium text-zv-yellow")}>
                <span className="inline-flex items-center">
                  <Glyph name="arrow-up-right" className="mr-1 size-4" />
                  {overallMargin(report)}%
                </span>
              </TableCell>
            </tr>
          </TableFooter>
        </Table>
      </CardContent>
    </Card>
  );
}
