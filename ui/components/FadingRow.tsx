import type { ComponentProps } from "react";
import { cssEntrance, fadeIn } from "../theme";
import { usePresenceAnimation } from "./Presence";
import { TableRow } from "./Table";

const rowEntrance = cssEntrance(fadeIn.initial);

/** A table row that fades in when first drawn. */
export function FadingRow({ style, ...props }: Omit<ComponentProps<"tr">, "ref">) {
  const presence = usePresenceAnimation<HTMLTableRowElement>(rowEntrance);
  return <TableRow {...props} {...presence} style={{ ...presence.style, ...style }} />;
}
