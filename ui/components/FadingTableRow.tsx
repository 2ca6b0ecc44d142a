import type { ComponentProps } from "react";
import { cn } from "../lib";

export type FadingTableRowProps = ComponentProps<"tr">;

/**
 * A body row of a list that fades in whenever it is drawn anew: loaded, added, or brought back by a
 * search, a filter or a tab. It is a plain row with its divider: the hover tint is TableRow's own and
 * no list row takes it. The style sheet draws the fade: a list shown again and again all day would
 * leave the engine memory behind each fade a script started.
 */
export function FadingTableRow({ className, ...props }: FadingTableRowProps) {
  return <tr data-slot="table-row" className={cn("animate-fade-in border-b border-border", className)} {...props} />;
}
FadingTableRow.displayName = "FadingTableRow";
