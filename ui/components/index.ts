export { Glyph, glyphs, type GlyphProps } from "./glyphs";
export { Button, buttonClasses, type ButtonProps, type ButtonVariant, type ButtonSize } from "./Button";
export { ButtonLink, type ButtonLinkProps } from "./ButtonLink";
export {
  Card,
  CardHeader,
  CardTitle,
  CardDescription,
  CardContent,
  CardFooter,
  type CardProps,
  type CardTitleProps,
} from "./Card";
export { CardHeading, type CardHeadingProps } from "./CardHeading";
export { Badge, type BadgeProps, type BadgeVariant } from "./Badge";
export { StatusBadge, type StatusBadgeProps } from "./StatusBadge";
export { CategoryBadge, type CategoryBadgeProps } from "./CategoryBadge";
export { Modal, type ModalProps } from "./Modal";
export { ModalFooter, type ModalFooterProps } from "./ModalFooter";
export { ConfirmDialog, Emphasised, type ConfirmDialogProps } from "./ConfirmDialog";
export { Field, useFieldNames, type FieldLook, type FieldProps } from "./Field";
export { Label, type LabelProps } from "./Label";
export { Input, type InputProps } from "./Input";
export { Select, type SelectProps } from "./Select";
export { Textarea, type TextareaProps } from "./Textarea";
export {
  Table,
  TableHeader,
  TableBody,
  TableFooter,
  TableRow,
  TableHead,
  TableActionsHead,
  TableCell,
  TableCaption,
} from "./Table";
export { FadingTableRow, type FadingTableRowProps } from "./FadingTableRow";
export { AnimatedTabs, type AnimatedTabsProps } from "./AnimatedTabs";
export { LoadingSpinner } from "./LoadingSpinner";
export { FigureCard, type FigureCardProps } from "./FigureCard";
export { GlyphBox, type GlyphBoxProps } from "./GlyphBox";
export { PalletMeta, type PalletMetaProps } from "./PalletMeta";
export { categoryChoice, FilterBar, type FilterBarProps, type FilterChoice } from "./FilterBar";
export { UnitCells, UnitHeads, type UnitCellsProps } from "./UnitCells";
export { EmptyState, type EmptyStateProps } from "./EmptyState";
export { PageHeader, type PageHeaderProps } from "./PageHeader";
export { SearchField, type SearchFieldProps } from "./SearchField";
export { MotionFeatures } from "./MotionFeatures";
export { Presence, presencePart, useStyleSheetPresence, type PresenceProps, type StyleSheetPresence } from "./Presence";
export { useRowFocus } from "./rowFocus";
export { Tooltip, TOOLTIP_DELAY_MS, type TooltipProps } from "./Tooltip";
export { Logo, type LogoProps } from "./Logo";
export { isTabKey, tabbables } from "./tabbables";
