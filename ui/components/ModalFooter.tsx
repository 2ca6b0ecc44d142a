import type { ComponentProps } from "react";
import { cn } from "../lib";
import { Button } from "./Button";

export type ModalFooterProps = ComponentProps<"div"> & {
  /** Given, the row starts with the dialog's ghost "Cancel" button, which calls it. */
  onCancel?: () => void;
};

/** The right-aligned row of buttons that ends every dialog. */
export function ModalFooter({ className, onCancel, children, ...props }: ModalFooterProps) {
  return (
    <div data-slot="modal-footer" className={cn("mt-6 flex justify-end gap-3", className)} {...props}>
      {onCancel && (
        <Button type="button" variant="ghost" onClick={onCancel}>
          Cancel
        </Button>
      )}
      {children}
    </div>
  );
}
ModalFooter.displayName = "ModalFooter";
