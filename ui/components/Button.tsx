import { m, type HTMLMotionProps } from "motion/react";
import type { ReactNode } from "react";
import { cn } from "../lib";

export type ButtonVariant = "primary" | "secondary" | "danger" | "ghost" | "outline";
export type ButtonSize = "sm" | "md" | "lg";

export type ButtonProps = Omit<HTMLMotionProps<"button">, "children"> & {
  variant?: ButtonVariant;
  size?: ButtonSize;
  loading?: boolean;
  /**
   * While disabled, the button stays in the Tab order and is announced unavailable (aria-disabled)
   * with its look unchanged; a press does nothing. For a form's main action, so a reader's user
   * learns that it exists.
   */
  focusableWhenDisabled?: boolean;
  children?: ReactNode;
};

// Hover looks apply to enabled buttons (and button-looking links) only: a disabled button gives no feedback at all.
// The ghost and secondary rings are drawn in the secondary text colour, not the border colour, which
// beside the dark offset band and the cards (about 1.2:1) nobody could see.
const variantClasses: Record<ButtonVariant, string> = {
  primary:
    "bg-zv-yellow text-black not-disabled:not-aria-disabled:hover:bg-zv-yellow-hover focus:ring-zv-yellow shadow-lg shadow-zv-yellow/20",
  secondary:
    "bg-dark-tertiary text-white border border-border not-disabled:not-aria-disabled:hover:bg-dark-hover focus:ring-text-secondary",
  danger: "bg-accent-red text-white not-disabled:not-aria-disabled:hover:opacity-90 focus:ring-accent-red shadow-lg shadow-accent-red/20",
  ghost:
    "bg-transparent text-zinc-400 not-disabled:not-aria-disabled:hover:bg-dark-tertiary not-disabled:not-aria-disabled:hover:text-white focus:ring-text-secondary",
  outline:
    "bg-transparent text-zv-yellow border border-zv-yellow not-disabled:not-aria-disabled:hover:bg-zv-yellow not-disabled:not-aria-disabled:hover:text-black focus:ring-zv-yellow",
};

const sizeClasses: Record<ButtonSize, string> = {
  sm: "px-3 py-1.5 text-xs",
  md: "px-5 py-2.5 text-sm",
  lg: "px-6 py-3 text-base",
};

// The transform is left out of the CSS easing: the scale spring drives it frame by frame.
const baseClasses =
  "inline-flex items-center justify-center gap-2 rounded-lg font-semibold whitespace-nowrap " +
  "transition-[color,background-color,border-color,opacity,box-shadow] duration-200 " +
  "focus:outline-none focus:ring-2 focus:ring-offset-2 focus:ring-offset-dark-primary " +
  "disabled:cursor-not-allowed disabled:opacity-50 aria-disabled:cursor-not-allowed aria-disabled:opacity-50";

/** The Button's look, for elements that must look like one (ButtonLink). */
export function buttonClasses({
  variant = "primary",
  size = "md",
  className,
}: { variant?: ButtonVariant; size?: ButtonSize; className?: string } = {}): string {
  return cn(baseClasses, variantClasses[variant], sizeClasses[size], className);
}

/** Pointer feedback of an enabled button: the scale spring of the theme. */
export const buttonPointerFeedback = { whileHover: { scale: 1.02 }, whileTap: { scale: 0.98 } } as const;

const SPINNER_PATH =
  "M4 12a8 8 0 018-8V0C5.373 0 0 5.373 0 12h4zm2 5.291A7.962 7.962 0 014 12H0c0 3.042 1.135 5.824 3 7.938l3-2.647z";

function ButtonSpinner() {
  return (
    <svg className="size-4 animate-spin" viewBox="0 0 24 24" fill="none" aria-hidden="true" data-slot="button-spinner">
      <circle className="opacity-25" cx="12" cy="12" r="10" stroke="currentColor" strokeWidth="4" />
      <path className="opacity-75" fill="currentColor" d={SPINNER_PATH} />
    </svg>
  );
}

export function Button({
  variant = "primary",
  size = "md",
  loading = false,
  disabled,
  focusableWhenDisabled = false,
  className,
  children,
  onClick,
  ...props
}: ButtonProps) {
  const inactive = Boolean(disabled) || loading;
  const focusable = inactive && focusableWhenDisabled;
  return (
    <m.button
      data-slot="button"
      className={buttonClasses({ variant, size, className })}
      disabled={inactive && !focusable}
      aria-disabled={focusable || undefined}
      aria-busy={loading || undefined}
      // A press of an unavailable button does nothing, not even the submit of its form.
      onClick={focusable ? (event) => event.preventDefault() : onClick}
      // The resting scale is stated so a button that turns disabled mid-press springs back to 1.
      animate={{ scale: 1 }}
      whileHover={inactive ? undefined : buttonPointerFeedback.whileHover}
      whileTap={inactive ? undefined : buttonPointerFeedback.whileTap}
      {...props}
    >
      {loading && <ButtonSpinner />}
      {children}
    </m.button>
  );
}
Button.displayName = "Button";
