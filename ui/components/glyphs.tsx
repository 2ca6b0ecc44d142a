// Icons one module each: the bundler and the test runner read these, not the index of every icon.
import ArrowLeft from "lucide-react/icons/arrow-left";
import ArrowRight from "lucide-react/icons/arrow-right";
import ArrowUpRight from "lucide-react/icons/arrow-up-right";
import Bell from "lucide-react/icons/bell";
import Box from "lucide-react/icons/box";
import ChartColumn from "lucide-react/icons/chart-column";
import ChartPie from "lucide-react/icons/chart-pie";
import Check from "lucide-react/icons/check";
import CircleAlert from "lucide-react/icons/circle-alert";
import CircleCheckBig from "lucide-react/icons/circle-check-big";
import CreditCard from "lucide-react/icons/credit-card";
import DollarSign from "lucide-react/icons/dollar-sign";
import Download from "lucide-react/icons/download";
import EllipsisVertical from "lucide-react/icons/ellipsis-vertical";
import Eye from "lucide-react/icons/eye";
import Hammer from "lucide-react/icons/hammer";
import Layers from "lucide-react/icons/layers";
import LayoutDashboard from "lucide-react/icons/layout-dashboard";
import Lock from "lucide-react/icons/lock";
import Menu from "lucide-react/icons/menu";
import Package from "lucide-react/icons/package";
import Palette from "lucide-react/icons/palette";
import Plus from "lucide-react/icons/plus";
import Save from "lucide-react/icons/save";
import Scan from "lucide-react/icons/scan";
import Search from "lucide-react/icons/search";
import Settings from "lucide-react/icons/settings";
import SquarePen from "lucide-react/icons/square-pen";
import Tag from "lucide-react/icons/tag";
import Trash2 from "lucide-react/icons/trash-2";
import TrendingUp from "lucide-react/icons/trending-up";
import Truck from "lucide-react/icons/truck";
import User from "lucide-react/icons/user";
import Users from "lucide-react/icons/users";
import X from "lucide-react/icons/x";
import type { LucideIcon, LucideProps } from "lucide-react";
import type { GlyphName } from "../model";

/** The interface's glyph set: one drawing for each name of the model's list. */
export const glyphs = {
  "arrow-left": ArrowLeft,
  "arrow-right": ArrowRight,
  "arrow-up-right": ArrowUpRight,
  bell: Bell,
  box: Box,
  "chart-column": ChartColumn,
  "chart-pie": ChartPie,
  check: Check,
  "circle-alert": CircleAlert,
  "circle-check-big": CircleCheckBig,
  "credit-card": CreditCard,
  "dollar-sign": DollarSign,
  download: Download,
  "ellipsis-vertical": EllipsisVertical,
  eye: Eye,
  hammer: Hammer,
  layers: Layers,
  "layout-dashboard": LayoutDashboard,
  lock: Lock,
  menu: Menu,
  package: Package,
  palette: Palette,
  plus: Plus,
  save: Save,
  scan: Scan,
  search: Search,
  settings: Settings,
  "square-pen": SquarePen,
  tag: Tag,
  "trash-2": Trash2,
  "trending-up": TrendingUp,
  truck: Truck,
  user: User,
  users: Users,
  x: X,
} satisfies Record<GlyphName, LucideIcon>;

export type GlyphProps = Omit<LucideProps, "ref"> & { name: GlyphName };

/** Draws a named glyph: 24-unit grid, stroke 2, round ends and joins, in the current text colour. */
export function Glyph({ name, ...props }: GlyphProps) {
  const Icon = glyphs[name];
  return <Icon aria-hidden="true" data-slot="glyph" data-id={name} {...props} />;
}
