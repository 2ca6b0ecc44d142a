const titles: readonly [prefix: string, title: string][] = [
  ["/pallets", "Pallets"],
  ["/build", "Build Pallet"],
  ["/items", "Items"],
  ["/sales", "Sales"],
  ["/reports", "Reports"],
  ["/settings", "Settings"],
];

/** Title of the narrow-width title bar for the current path. */
export function pageTitle(path: string): string {
  if (path === "/") return "Dashboard";
  return titles.find(([prefix]) => path.startsWith(prefix))?.[1] ?? "ZelvaStack";
}
