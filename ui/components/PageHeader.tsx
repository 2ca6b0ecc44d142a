import type { ComponentProps, ReactNode } from "react";
import { cn } from "../lib";

export type PageHeaderProps = Omit<ComponentProps<"div">, "title"> & {
  title: ReactNode;
  description?: ReactNode;
  /** The screen's main actions, shown at the right from the medium width up. */
  actions?: ReactNode;
};

/** The header every screen opens with: title and description at the left, actions at the right. */
export function PageHeader({ title, description, actions, className, ...props }: PageHeaderProps) {
  return (
    <div
      data-slot="page-header"
      // Where the content area is too narrow for both ends, the actions go below the title rather than squeeze it.
      className={cn("flex flex-col gap-4 md:flex-row md:flex-wrap md:items-center md:justify-between", className)}
      {...props}
    >
      <div>
        <h1 className="text-2xl font-bold text-text-primary">{title}</h1>
        {description !== undefined && <p className="mt-1 text-text-secondary">{description}</p>}
      </div>
      {actions !== undefined && <div className="flex items-center gap-3">{actions}</div>}
    </div>
  );
}
