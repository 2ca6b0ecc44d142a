import { useRef, type ComponentProps } from "react";
import { cn } from "../lib";
import { usePinnedGap } from "./pinnedGap";

export function Table({ className, ...props }: ComponentProps<"table">) {
  const holder = useRef<HTMLDivElement>(null);
  usePinnedGap(holder);
  return (
    <div ref={holder} data-slot="table-container" className="relative w-full overflow-auto">
      <table data-slot="table" className={cn("w-full caption-bottom text-sm", className)} {...props} />
    </div>
  );
}
Table.displayName = "Table";

export function TableHeader({ className, ...props }: ComponentProps<"thead">) {
  return <thead data-slot="table-header" className={cn("border-b border-border", className)} {...props} />;
}
TableHeader.displayName = "TableHeader";

export function TableBody({ className, ...props }: ComponentProps<"tbody">) {
  return <tbody data-slot="table-body" className={cn("[&_tr:last-child]:border-0", className)} {...props} />;
}
TableBody.displayName = "TableBody";

export function TableFooter({ className, ...props }: ComponentProps<"tfoot">) {
  return (
    <tfoot data-slot="table-footer"
      className={cn("border-t border-border bg-bg-tertiary font-medium text-text-primary", className)}
      {...props}
    />
  );
}
TableFooter.displayName = "TableFooter";

export function TableRow({ className, ...props }: ComponentProps<"tr">) {
  return (
    <tr data-slot="table-row" className={cn("border-b border-border transition-colors hover:bg-bg-tertiary/50", className)} {...props} />
  );
}
TableRow.displayName = "TableRow";

/**
 * A cell of the column that holds a row's actions: it stays at the table's right edge, over the card's
 * own colour, while the table scrolls sideways, so the actions are always in reach. Its outermost
 * pixel rows are left unpainted, so the row dividers the table draws beneath it show through.
 */
const pinnedClasses = "sticky right-0 bg-bg-card [clip-path:inset(1px_0)]";

type PinnableProps = {
  /** The row's actions: pinned to the table's right edge (see pinnedClasses). */
  pinned?: boolean;
};

export function TableHead({ className, pinned = false, ...props }: ComponentProps<"th"> & PinnableProps) {
  return (
    <th data-slot="table-head"
      data-pinned={pinned ? "" : undefined}
      className={cn("h-12 px-4 text-left align-middle font-medium whitespace-nowrap text-text-secondary", pinned && pinnedClasses, className)}
      {...props}
    />
  );
}
TableHead.displayName = "TableHead";

/** The head of the pinned column of a row's actions: its name is for assistive technology alone. */
export function TableActionsHead({ children }: { children: string }) {
  return (
    <TableHead pinned>
      <span className="sr-only">{children}</span>
    </TableHead>
  );
}
TableActionsHead.displayName = "TableActionsHead";

export function TableCell({ className, pinned = false, ...props }: ComponentProps<"td"> & PinnableProps) {
  return (
    <td data-slot="table-cell" data-pinned={pinned ? "" : undefined} className={cn("p-4 align-middle text-text-primary", pinned && pinnedClasses, className)} {...props} />
  );
}
TableCell.displayName = "TableCell";

export function TableCaption({ className, ...props }: ComponentProps<"caption">) {
  return <caption data-slot="table-caption" className={cn("mt-4 text-sm text-text-muted", className)} {...props} />;
}
TableCaption.displayName = "TableCaption";
