import { cn } from "../lib";
import { useLabelVisibility } from "./labelVisibility";
import { navItems } from "./navigation";
import { SidebarLink } from "./SidebarLink";
import { SidebarLogo } from "./SidebarLogo";

export function SidebarContent() {
  const userText = useLabelVisibility("block");
  return (
    <>
      {/* The block scrolls, which clips: 4 px of room (taken back by the margin) keeps focus rings whole. */}
      <div className="-m-1 flex flex-1 flex-col overflow-y-auto overflow-x-hidden p-1">
        <SidebarLogo />
        <nav className="mt-8 flex flex-col gap-2">
          {navItems.map((item) => (
            <SidebarLink key={item.href} item={item} />
          ))}
        </nav>
      </div>
      <div className="border-t border-border pt-4">
        <div className="flex items-center gap-3 px-3 py-2">
          <div className="flex size-8 shrink-0 items-center justify-center rounded-full bg-zv-yellow/20">
            <span className="text-sm font-bold text-zv-yellow">T</span>
          </div>
          <div className={cn("overflow-hidden", userText)}>
            <p className="text-sm font-medium text-text-primary">Tolvane</p>
            <p className="text-xs text-text-muted">Admin</p>
          </div>
        </div>
      </div>
    </>
  );
}
