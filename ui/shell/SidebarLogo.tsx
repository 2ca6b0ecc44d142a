import { Link } from "react-router";
import { Logo } from "../components";
import { cn } from "../lib";
import { useLabelVisibility } from "./labelVisibility";
import { sidebarFocusRing } from "./sidebarFocusRing";

export function SidebarLogo() {
  const label = useLabelVisibility("inline");
  return (
    // Named for where it leads: the logo's own text would tell a reader nothing about it.
    <Link
      to="/"
      aria-label="Dashboard"
      className={cn("relative z-20 flex items-center gap-2 rounded-lg py-1 text-sm font-bold text-text-primary", sidebarFocusRing)}
    >
      <Logo side={32} className="size-8 shrink-0 rounded-md object-cover" />
      <span className={cn("whitespace-pre text-text-primary", label)}>
        <span className="text-zv-yellow">Z</span>elva<span className="text-zv-yellow">S</span>tack
      </span>
    </Link>
  );
}
