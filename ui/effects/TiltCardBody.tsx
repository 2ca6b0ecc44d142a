import type { ComponentProps } from "react";
import { cn } from "../lib";

/** The card's face; it and its direct children keep their 3-D placement. */
export function TiltCardBody({ className, ...props }: ComponentProps<"div">) {
  return <div data-slot="tilt-card-body" className={cn("transform-3d *:transform-3d", className)} {...props} />;
}
