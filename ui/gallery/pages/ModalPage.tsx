import { useState } from "react";
import { Button, Field, Input, Modal } from "../../components";
import { GallerySection } from "../GallerySection";
import { ConfirmDialogSection } from "./ConfirmDialogSection";

type Draft = { name: string };

export function ModalPage() {
  const [draft, setDraft] = useState<Draft | null>(null);
  const [bareOpen, setBareOpen] = useState(false);
  const [tallOpen, setTallOpen] = useState(false);
  // Closing clears the data behind the dialog at once, as the screens do.
  const close = () => setDraft(null);

  return (
    <div className="space-y-10">
      <GallerySection id="modals" title="Modal">
        <div className="flex gap-4">
          <Button data-id="open-modal" onClick={() => setDraft({ name: "Mixed Electronics #042" })}>
            Open dialog
          </Button>
          <Button variant="secondary" data-id="open-bare-modal" onClick={() => setBareOpen(true)}>
            Open without title
          </Button>
          <Button variant="secondary" data-id="open-tall-modal" onClick={() => setTallOpen(true)}>
            Open tall dialog
          </Button>
        </div>
        <Modal isOpen={draft !== null} onClose={close} title="Create Pallet">
          <div className="space-y-4">
            <Field label="Pallet Name">
              <Input
                value={draft?.name ?? ""}
                onChange={(event) => setDraft({ name: event.target.value })}
                data-id="modal-name"
              />
            </Field>
            <p data-id="modal-echo">{draft?.name ?? "(cleared)"}</p>
            <Button onClick={close}>Done</Button>
          </div>
        </Modal>
        <Modal isOpen={bareOpen} onClose={() => setBareOpen(false)}>
          <p>A dialog without a title bar.</p>
        </Modal>
        <Modal isOpen={tallOpen} onClose={() => setTallOpen(false)} title="Tall dialog">
          {Array.from({ length: 40 }, (_, i) => (
            <p key={i} className="py-2">
              Line {i + 1}
            </p>
          ))}
        </Modal>
      </GallerySection>
      <ConfirmDialogSection />
    </div>
  );
}
