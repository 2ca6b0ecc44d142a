import { useId, type ReactNode, type RefObject } from "react";
import { Button, type ButtonVariant } from "./Button";
import { Modal } from "./Modal";
import { ModalFooter } from "./ModalFooter";

export type ConfirmDialogProps = {
  isOpen: boolean;
  title: string;
  /** The question, in the secondary text colour, with its subject (a name) emphasised between its two parts. */
  question: { before: string; subject: ReactNode; after: string };
  /** The confirming button's content and look. */
  confirmLabel: ReactNode;
  confirmVariant?: Extract<ButtonVariant, "primary" | "danger">;
  onConfirm: () => void;
  /** Cancel, the close button and the backdrop. */
  onClose: () => void;
  finalFocus?: RefObject<HTMLElement | null>;
  /** What stands between the question and the buttons. */
  children?: ReactNode;
  /** The children as one line of text, which describes the dialog after the question. */
  childrenText?: string;
};

/** A name set off in a dialog's question. */
export function Emphasised({ children }: { children: ReactNode }) {
  return <span className="font-medium text-text-primary">{children}</span>;
}

/** A question with Cancel and one confirming button. */
export function ConfirmDialog({
  isOpen,
  title,
  question,
  confirmLabel,
  confirmVariant = "primary",
  onConfirm,
  onClose,
  finalFocus,
  children,
  childrenText,
}: ConfirmDialogProps) {
  // The question and what follows it (say, the figures the action changes) describe the dialog. The
  // latter goes as a hidden line of text: WebKit leaves a description list out of a description.
  const ids = useId();
  const describedBy = childrenText === undefined ? `${ids}-question` : `${ids}-question ${ids}-details`;
  return (
    <Modal isOpen={isOpen} onClose={onClose} title={title} finalFocus={finalFocus} aria-describedby={describedBy}>
      <p id={`${ids}-question`} className="text-text-secondary">
        {question.before}
        <Emphasised>{question.subject}</Emphasised>
        {question.after}
      </p>
      {children}
      {childrenText !== undefined && (
        <span id={`${ids}-details`} hidden>
          {childrenText}
        </span>
      )}
      <ModalFooter onCancel={onClose}>
        <Button type="button" variant={confirmVariant} onClick={onConfirm}>
          {confirmLabel}
        </Button>
      </ModalFooter>
    </Modal>
  );
}
