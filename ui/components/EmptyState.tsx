import type { ComponentProps, ReactNode } from "react";
import { cn } from "../lib";
import type { GlyphName } from "../model";
import { Glyph } from "./glyphs";

export type EmptyStateProps = Omit<ComponentProps<"div">, "title"> & {
  /** A large muted glyph over the text; a failure or a missing record shows none. */
  glyph?: GlyphName;
  title: ReactNode;
  /** A smaller line 4 px under the title. */
  description?: ReactNode;
  /** A control 16 px under the text, such as the button that creates the first record. */
  action?: ReactNode;
};

/** What a view shows when it has nothing to show: a short text, centred, with an optional glyph over it. */
export function EmptyState({ glyph, title, description, action, className, ...props }: EmptyStateProps) {
  return (
    <div data-slot="empty-state" className={cn("py-12 text-center", className)} {...props}>
      {glyph !== undefined && <Glyph name={glyph} className="mx-auto mb-4 size-12 text-text-muted" />}
      <p className="text-text-secondary">{title}</p>
      {description !== undefined && <p className="mt-1 text-sm text-text-muted">{description}</p>}
      {action !== undefined && <div className="mt-4">{action}</div>}
    </div>
  );
}
EmptyState.displayName = "EmptyState";
