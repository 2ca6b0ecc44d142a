import { screens } from "./screens";

/** Title of the narrow-width title bar: the screen whose path the current path begins with. */
export function pageTitle(path: string): string {
  const screen = screens.find(({ href }) => (href === "/" ? path === "/" : path.startsWith(href)));
  return screen?.title ?? "ZelvaStack";
}
