import { m } from "motion/react";
import type { ComponentProps } from "react";
import { cn } from "../lib";
import { fadeIn } from "../theme";
import { TableRow } from "./Table";

const MotionRow = m.create(TableRow);

export type FadingTableRowProps = ComponentProps<typeof MotionRow>;

/**
 * A body row of a list that fades in whenever it is drawn anew: loaded, added, or brought back by a
 * search, a filter or a tab. It takes no hover tint.
 */
export function FadingTableRow({ className, ...props }: FadingTableRowProps) {
  return <MotionRow className={cn("hover:bg-transparent", className)} {...fadeIn} {...props} />;
}
FadingTableRow.displayName = "FadingTableRow";
