import { useEffect, useRef, type ComponentProps, type ReactNode, type RefObject } from "react";
import { useInRouterContext, useLocation } from "react-router";
import { cn, lastInputWasKeyboard } from "../lib";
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
  /** The "Back" link's accessible name, saying where it leads ("Back to Pallets"). */
  backName?: string;
  /** The screen's main actions, shown at the right from the medium width up. */
  actions?: ReactNode;
};

/** The header every screen opens with: title and description at the left, actions at the right. */
export function PageHeader({ title, badge, description, back, backName, actions, className, ...props }: PageHeaderProps) {
  const headingRef = useRef<HTMLHeadingElement>(null);
  const actionsRef = useRef<HTMLDivElement>(null);
  const routed = useInRouterContext();
  const heading = (
    <h1 ref={headingRef} tabIndex={-1} className="text-2xl font-bold text-text-primary">
      {title}
    </h1>
  );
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
      {routed && <ArrivalFocus heading={headingRef} actions={actionsRef} />}
      {back === undefined ? (
        titleBlock
      ) : (
        <div className="flex items-center gap-4">
          <ButtonLink to={back} variant="ghost" size="sm" aria-label={backName}>
            <Glyph name="arrow-left" className="mr-2 size-4" />
            Back
          </ButtonLink>
          {titleBlock}
        </div>
      )}
      {actions !== undefined && (
        <div ref={actionsRef} className="flex items-center gap-3">
          {actions}
        </div>
      )}
    </div>
  );
}

/**
 * A screen reached by navigation inside the app, with the focus left on nothing (the control that led
 * here went with the screen before), gives the focus to a control of its own once the screen's own
 * effects (say, a field that takes the focus) have run: after a key, its first action, where the
 * keyboard goes on; after a pointer press, its heading, which draws no focus ring for a pointer.
 */
function ArrivalFocus({ heading, actions }: { heading: RefObject<HTMLElement | null>; actions: RefObject<HTMLElement | null> }) {
  const { key } = useLocation();
  useEffect(() => {
    // The first entry of the history: the app has just started, nothing led here.
    if (key === "default") return;
    const timer = setTimeout(() => {
      const active = document.activeElement;
      if (active !== null && active !== document.body) return;
      const action = lastInputWasKeyboard() ? actions.current?.querySelector<HTMLElement>("a[href], button:not(:disabled)") : null;
      (action ?? heading.current)?.focus();
    }, 0);
    return () => clearTimeout(timer);
    // Once, when the screen's header first shows.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  return null;
}
