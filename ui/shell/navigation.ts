import type { GlyphName } from "../model";
import { screens } from "./screens";

export interface NavItem {
  label: string;
  href: string;
  icon: GlyphName;
}

export const navItems: readonly NavItem[] = screens.map(({ label, href, glyph }) => ({ label, href, icon: glyph }));
