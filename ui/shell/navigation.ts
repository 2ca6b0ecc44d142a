import type { GlyphName } from "../components";

export interface NavItem {
  label: string;
  href: string;
  icon: GlyphName;
}

export const navItems: readonly NavItem[] = [
  { label: "Dashboard", href: "/", icon: "layout-dashboard" },
  { label: "Pallets", href: "/pallets", icon: "package" },
  { label: "Build", href: "/build", icon: "hammer" },
  { label: "Items", href: "/items", icon: "box" },
  { label: "Sales", href: "/sales", icon: "dollar-sign" },
  { label: "Reports", href: "/reports", icon: "chart-column" },
  { label: "Settings", href: "/settings", icon: "settings" },
];
