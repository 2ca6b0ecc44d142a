import type { ComponentProps } from "react";
import { cn } from "../lib";
import { TableRow } from "./Table";

export type FadingTableRowProps = ComponentProps<typeof TableRow>;

/**
 * A body row of a list that fades in whenever it is drawn anew: loaded, added, or brought back by a
 * search, a filter or a tab. It takes no hover tint. The style sheet draws the fade: a list shown
 * again and again all day would leave the engine memory behind each fade a script started.
 */
export function FadingTableRow({ className, ...props }: FadingTableRowProps) {
  return <TableRow className={cn("animate-fade-in hover:bg-transparent", className)} {...props} />;
}
FadingTableRow.displayName = "FadingTableRow";
