import {
  ArrowLeft, ArrowRight, ArrowUpRight, Bell, Box, ChartColumn, ChartPie, Check, CircleAlert,
  CircleCheckBig, CreditCard, DollarSign, Download, EllipsisVertical, Eye, Hammer, Layers,
  LayoutDashboard, Lock, Menu, Package, Palette, Plus, Save, Scan, Search, Settings, SquarePen,
  Tag, Trash2, TrendingUp, Truck, User, Users, X, type LucideIcon, type LucideProps,
} from "lucide-react";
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

export type { GlyphName };

export type GlyphProps = Omit<LucideProps, "ref"> & { name: GlyphName };

/** Draws a named glyph: 24-unit grid, stroke 2, round ends and joins, in the current text colour. */
export function Glyph({ name, ...props }: GlyphProps) {
  const Icon = glyphs[name];
  return <Icon aria-hidden="true" data-glyph={name} {...props} />;
}
