import type { ComponentProps, ReactNode } from "react";
import { cn } from "../lib";
import { ButtonLink } from "./ButtonLink";
import { Glyph } from "./glyphs";

export type PageHeaderProps = Omit<ComponentProps<"div">, "title"> & {
  title: ReactNode;
  /** Beside the title, 12 px apart, such as a record's status badge. */
  badge?: ReactNode;
  /** The line 4 px under the title: text in the secondary colour, or an element drawn as it is. */
  description?: ReactNode;
  /** Where a "Back" link before the title leads. */
  back?: string;
  /** The screen's main actions, shown at the right from the medium width up. */
  actions?: ReactNode;
};

/** The header every screen opens with: title and description at the left, actions at the right. */
export function PageHeader({ title, badge, description, back, actions, className, ...props }: PageHeaderProps) {
  const heading = <h1 className="text-2xl font-bold text-text-primary">{title}</h1>;
  const titleBlock = (
    <div>
      {badge === undefined ? (
        heading
      ) : (
        <div className="flex items-center gap-3">
          {heading}
          {badge}
        </div>
      )}
      {typeof description === "string" ? <p className="mt-1 text-text-secondary">{description}</p> : description}
    </div>
  );
  return (
    <div
      data-slot="page-header"
      // Where the content area is too narrow for both ends, the actions go below the title rather than squeeze it.
      className={cn("flex flex-col gap-4 md:flex-row md:flex-wrap md:items-center md:justify-between", className)}
      {...props}
    >
      {back === undefined ? (
        titleBlock
      ) : (
        <div className="flex items-center gap-4">
          <ButtonLink to={back} variant="ghost" size="sm">
            <Glyph name="arrow-left" className="mr-2 size-4" />
            Back
          </ButtonLink>
          {titleBlock}
        </div>
      )}
      {actions !== undefined && <div className="flex items-center gap-3">{actions}</div>}
    </div>
  );
}
