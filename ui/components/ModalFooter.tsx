import type { ComponentProps } from "react";
import { cn } from "../lib";

/** The right-aligned row of buttons that ends every dialog. */
export function ModalFooter({ className, ...props }: ComponentProps<"div">) {
  return <div data-slot="modal-footer" className={cn("mt-6 flex justify-end gap-3", className)} {...props} />;
}
ModalFooter.displayName = "ModalFooter";
