import { motion, type HTMLMotionProps } from "motion/react";
import type { HTMLAttributes } from "react";
import { cn } from "./cn";

export type CardProps = HTMLMotionProps<"div"> & {
  /** Lifts the card and lights its border while the pointer is over it. */
  hover?: boolean;
};

export function Card({ hover = false, className, ...props }: CardProps) {
  return (
    <motion.div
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

export function CardHeader({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn("mb-4 flex items-center justify-between", className)} {...props} />;
}
CardHeader.displayName = "CardHeader";

export function CardTitle({ className, ...props }: HTMLAttributes<HTMLHeadingElement>) {
  return <h3 className={cn("text-lg font-semibold text-text-primary", className)} {...props} />;
}
CardTitle.displayName = "CardTitle";

export function CardDescription({ className, ...props }: HTMLAttributes<HTMLParagraphElement>) {
  return <p className={cn("text-sm text-text-secondary", className)} {...props} />;
}
CardDescription.displayName = "CardDescription";

export function CardContent({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={className} {...props} />;
}
CardContent.displayName = "CardContent";

export function CardFooter({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn("mt-4 flex items-center border-t border-border pt-4", className)} {...props} />;
}
CardFooter.displayName = "CardFooter";
