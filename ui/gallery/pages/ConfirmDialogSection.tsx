import { useState } from "react";
import { Button, ConfirmDialog, Glyph } from "../../components";
import { GallerySection } from "../GallerySection";

export function ConfirmDialogSection() {
  const [open, setOpen] = useState<"danger" | "primary" | null>(null);
  const [answer, setAnswer] = useState("none yet");
  const answered = (text: string) => () => {
    setAnswer(text);
    setOpen(null);
  };
  return (
    <GallerySection id="confirm-dialogs" title="ConfirmDialog">
      <div className="flex items-center gap-4">
        <Button variant="danger" data-id="open-confirm-danger" onClick={() => setOpen("danger")}>
          Delete pallet
        </Button>
        <Button variant="secondary" data-id="open-confirm-primary" onClick={() => setOpen("primary")}>
          Complete pallet
        </Button>
        <p className="text-sm text-text-secondary" data-id="confirm-answer">
          Answer: {answer}
        </p>
      </div>
      <ConfirmDialog
        isOpen={open === "danger"}
        title="Delete Pallet"
        question={{ before: "Are you sure you want to delete ", subject: "Mixed Electronics #042", after: "? This action cannot be undone." }}
        confirmLabel="Delete"
        confirmVariant="danger"
        onConfirm={answered("deleted")}
        onClose={answered("cancelled")}
      />
      <ConfirmDialog
        isOpen={open === "primary"}
        title="Complete Pallet"
        question={{ before: "Mark ", subject: "Mixed Electronics #042", after: " as complete?" }}
        confirmLabel={
          <>
            <Glyph name="circle-check-big" className="mr-2 size-4" />
            Complete Pallet
          </>
        }
        onConfirm={answered("completed")}
        onClose={answered("cancelled")}
      >
        <p className="mt-4 rounded-lg bg-bg-tertiary p-4 text-sm text-text-secondary">Whatever the question needs beside it.</p>
      </ConfirmDialog>
    </GallerySection>
  );
}
