import { AnimatePresence } from "motion/react";
import {
  useId,
  useRef,
  useState,
  type ComponentProps,
  type MouseEvent,
  type ReactNode,
  type RefObject,
  type SyntheticEvent,
} from "react";
import { createPortal } from "react-dom";
import { cn } from "../lib";
import { useDialogFocus } from "./dialogFocus";
import { DialogRedrawContext, type RedrawList } from "./selectRedraw";
import { Glyph } from "./glyphs";
import { presencePart, useStyleSheetPresence } from "./Presence";

export type ModalProps = Omit<ComponentProps<"div">, "children" | "title" | "ref"> & {
  isOpen: boolean;
  onClose: () => void;
  title?: string;
  /** Takes the focus when the dialog closes and the control that opened it is gone (the element it holds as the dialog opens). */
  finalFocus?: RefObject<HTMLElement | null>;
  children?: ReactNode;
};

/**
 * A dialog owned by its caller: it shows while `isOpen` is true and closes only through `onClose`
 * (backdrop or close button); no key closes it. While its exit plays, AnimatePresence keeps drawing
 * the content of the last open render, so an owner may clear the form data behind it at once. The
 * backdrop fades and the panel springs in and out by the style sheet. The focus moves into it on
 * open, stays inside while it is the topmost dialog, and returns to the control that opened it when
 * it closes (to `finalFocus` when that control is gone).
 */
export function Modal({ isOpen, ...props }: ModalProps) {
  return createPortal(<AnimatePresence>{isOpen && <ModalBackdrop key="modal" {...props} />}</AnimatePresence>, document.body);
}

function ModalBackdrop({ onClose, title, finalFocus, className, children, onClick, ...props }: Omit<ModalProps, "isOpen">) {
  const titleId = useId();
  const panel = useRef<HTMLDivElement>(null);
  const body = useRef<HTMLDivElement>(null);
  const backdrop = useRef<HTMLDivElement>(null);
  const presence = useStyleSheetPresence(backdrop, "animate-fade-in", "animate-fade-out");
  useDialogFocus(panel, body, presence.isPresent, finalFocus);
  const [redrawList, setRedrawList] = useState<RedrawList | null>(() => new Set());
  // Before the key or press takes effect, so that a Tab lands on the select drawn anew.
  const onFirstUse = (event: SyntheticEvent) => {
    if (redrawList === null) return;
    const keeps = (element: Element) =>
      element === document.activeElement || (event.target instanceof Node && element.contains(event.target));
    redrawList.forEach((redraw) => redraw(keeps));
    setRedrawList(null);
  };
  // A press that starts inside the panel (say, selecting text in a field) and is released over the
  // backdrop is not a click on the backdrop.
  const pressedOnBackdrop = useRef(false);

  const onBackdropMouseDown = (event: MouseEvent<HTMLDivElement>) => {
    pressedOnBackdrop.current = event.target === event.currentTarget;
  };
  // Clicks stop here: through the portal they would otherwise bubble into the owner's own handlers.
  const onBackdropClick = (event: MouseEvent<HTMLDivElement>) => {
    event.stopPropagation();
    if (event.target === event.currentTarget && pressedOnBackdrop.current) onClose();
    pressedOnBackdrop.current = false;
  };
  const onPanelClick = (event: MouseEvent<HTMLDivElement>) => {
    onClick?.(event);
    event.stopPropagation();
  };

  return (
    <div
      ref={backdrop}
      data-slot="modal-backdrop"
      className={cn("fixed inset-0 z-50 flex items-center justify-center bg-black/80 p-4 backdrop-blur-sm", presence.className)}
      onAnimationEnd={presence.onAnimationEnd}
      onKeyDownCapture={onFirstUse}
      onPointerDownCapture={onFirstUse}
      onMouseDown={onBackdropMouseDown}
      onClick={onBackdropClick}
    >
      <div
        ref={panel}
        {...presencePart}
        role="dialog"
        aria-modal="true"
        aria-labelledby={title === undefined ? undefined : titleId}
        tabIndex={-1}
        data-slot="modal-panel"
        className={cn(
          // A long unbroken name in a question breaks rather than run out of the panel.
          "max-h-[90vh] w-full max-w-lg overflow-y-auto rounded-2xl border border-border bg-dark-card shadow-2xl outline-none wrap-break-word",
          presence.isPresent ? "animate-panel-enter" : "animate-panel-exit",
          className,
        )}
        onClick={onPanelClick}
        {...props}
      >
        {title !== undefined && (
          <div className="flex items-center justify-between border-b border-border p-6">
            <h2 id={titleId} className="text-xl font-semibold text-white">
              {title}
            </h2>
            <button
              type="button"
              aria-label="Close"
              className="p-1 text-zinc-400 transition-colors hover:text-white"
              onClick={onClose}
            >
              <Glyph name="x" className="size-5" />
            </button>
          </div>
        )}
        <div ref={body} className="p-6">
          <DialogRedrawContext.Provider value={redrawList}>{children}</DialogRedrawContext.Provider>
        </div>
      </div>
    </div>
  );
}
