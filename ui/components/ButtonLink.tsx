import { m } from "motion/react";
import type { ComponentProps } from "react";
import { Link } from "react-router";
import { buttonClasses, buttonPointerFeedback, type ButtonSize, type ButtonVariant } from "./Button";

const MotionLink = m.create(Link);

export type ButtonLinkProps = ComponentProps<typeof MotionLink> & {
  variant?: ButtonVariant;
  size?: ButtonSize;
};

/**
 * An in-app link that looks and moves like a Button: one element and one tab stop, where a link
 * around a button would be invalid and take two.
 */
export function ButtonLink({ variant, size, className, ...props }: ButtonLinkProps) {
  return (
    <MotionLink
      data-slot="button"
      className={buttonClasses({ variant, size, className: typeof className === "string" ? className : undefined })}
      animate={{ scale: 1 }}
      {...buttonPointerFeedback}
      {...props}
    />
  );
}
ButtonLink.displayName = "ButtonLink";
