import { Link, useLocation } from "react-router";
import { Glyph } from "../components";
import { cn } from "../lib";
import { useLabelVisibility } from "./labelVisibility";
import type { NavItem } from "./navigation";
import { sidebarFocusRing } from "./sidebarFocusRing";

export function SidebarLink({ item }: { item: NavItem }) {
  const { pathname } = useLocation();
  const label = useLabelVisibility("inline");
  // Only the exact path: at /pallets/3 or /build/6 no entry is active.
  const active = pathname === item.href;
  return (
    <Link
      to={item.href}
      // The label leaves the layout while the column is collapsed; the link keeps its name.
      aria-label={item.label}
      aria-current={active ? "page" : undefined}
      className={cn(
        "flex items-center justify-start gap-2 rounded-lg px-3 py-2 transition-all",
        sidebarFocusRing,
        active ? "bg-zv-yellow text-zv-black" : "text-text-secondary hover:bg-bg-tertiary hover:text-text-primary",
      )}
    >
      <Glyph name={item.icon} className="size-5 shrink-0" />
      <span className={cn("whitespace-pre text-sm", label)}>
        {item.label}
      </span>
    </Link>
  );
}
