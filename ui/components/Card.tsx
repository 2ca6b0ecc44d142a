import { m, type HTMLMotionProps } from "motion/react";
import type { ComponentProps, HTMLAttributes } from "react";
import { cn } from "../lib";

export type CardProps = HTMLMotionProps<"div"> & {
  /** Lifts the card and lights its border while the pointer is over it. */
  hover?: boolean;
};

export function Card({ hover = false, className, ...props }: CardProps) {
  return (
    <m.div
      data-slot="card"
      className={cn(
        "rounded-xl border border-border bg-bg-card p-6",
        hover &&
          "transition-[border-color,box-shadow] duration-200 hover:border-zv-yellow/50 hover:shadow-lg hover:shadow-zv-yellow/5",
        className,
      )}
      whileHover={hover ? { y: -2 } : undefined}
      {...props}
    />
  );
}
Card.displayName = "Card";

export function CardHeader({ className, ...props }: ComponentProps<"div">) {
  return <div data-slot="card-header" className={cn("mb-4 flex items-center justify-between", className)} {...props} />;
}
CardHeader.displayName = "CardHeader";

export type CardTitleProps = HTMLAttributes<HTMLElement> & {
  /** The element drawn: a plain block unless the caller gives the heading its level. */
  as?: "div" | "h2" | "h3";
};

export function CardTitle({ as: Element = "div", className, ...props }: CardTitleProps) {
  return <Element data-slot="card-title" className={cn("text-lg font-semibold text-text-primary", className)} {...props} />;
}
CardTitle.displayName = "CardTitle";

export function CardDescription({ className, ...props }: ComponentProps<"p">) {
  return <p data-slot="card-description" className={cn("text-sm text-text-secondary", className)} {...props} />;
}
CardDescription.displayName = "CardDescription";

export function CardContent(props: ComponentProps<"div">) {
  return <div data-slot="card-content" {...props} />;
}
CardContent.displayName = "CardContent";

export function CardFooter({ className, ...props }: ComponentProps<"div">) {
  return (
    <div
      data-slot="card-footer"
      className={cn("mt-4 flex items-center border-t border-border pt-4", className)}
      {...props}
    />
  );
}
CardFooter.displayName = "CardFooter";
