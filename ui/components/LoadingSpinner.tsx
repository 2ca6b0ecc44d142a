import type { HTMLAttributes } from "react";

// Placeholder until the component kit finishes it.
export function LoadingSpinner(props: HTMLAttributes<HTMLDivElement>) {
  return <div role="status" aria-label="Loading" {...props} />;
}
