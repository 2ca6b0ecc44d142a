import type { HTMLAttributes } from "react";
import { cn } from "../components";

/** The card's face; it and its direct children keep their 3-D placement. */
export function TiltCardBody({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn("transform-3d *:transform-3d", className)} {...props} />;
}
