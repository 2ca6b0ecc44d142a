import type { ComponentProps } from "react";
import { cn } from "../lib";

/** What a screen shows while its data loads: a turning ring centred in the content area. */
export function LoadingSpinner({ className, ...props }: ComponentProps<"div">) {
  return (
    <div
      role="status"
      data-slot="loading-spinner"
      aria-label="Loading"
      className={cn("flex h-[calc(100vh-100px)] w-full items-center justify-center", className)}
      {...props}
    >
      <div className="size-12 animate-spin rounded-full border-y-2 border-zv-yellow" />
    </div>
  );
}
