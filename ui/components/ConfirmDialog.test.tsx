import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { renderWithMotion } from "../testing";
import { describe, expect, it, vi } from "vitest";
import { ConfirmDialog } from "./ConfirmDialog";

function openDialog() {
  const onConfirm = vi.fn();
  const onClose = vi.fn();
  renderWithMotion(
    <ConfirmDialog
      isOpen
      title="Delete Pallet"
      question={{ before: "Delete ", subject: "TV Lot #003", after: "?" }}
      confirmLabel="Delete"
      confirmVariant="danger"
      onConfirm={onConfirm}
      onClose={onClose}
    >
      <dl aria-label="Totals" />
    </ConfirmDialog>,
  );
  return { onConfirm, onClose, dialog: screen.getByRole("dialog", { name: "Delete Pallet" }) };
}

describe("ConfirmDialog", () => {
  it("asks its question above what it holds, then Cancel and the confirming button, starting on Cancel", () => {
    const { dialog } = openDialog();
    const footer = dialog.querySelector<HTMLElement>('[data-slot="modal-footer"]')!;
    expect(within(footer).getAllByRole("button").map((button) => button.textContent)).toEqual(["Cancel", "Delete"]);
    expect(document.activeElement).toBe(within(footer).getByRole("button", { name: "Cancel" }));
    const question = within(dialog).getByText("TV Lot #003").closest("p")!;
    expect(question.textContent).toBe("Delete TV Lot #003?");
    expect(within(dialog).getByText("TV Lot #003").className).toBe("font-medium text-text-primary");
    expect(question.compareDocumentPosition(within(dialog).getByLabelText("Totals"))).toBe(Node.DOCUMENT_POSITION_FOLLOWING);
  });

  it.each([
    ["the confirming button confirms", "Delete", 1, 0],
    ["Cancel closes", "Cancel", 0, 1],
    ["the close button closes", "Close", 0, 1],
  ])("%s", async (_case, button, confirmed, closed) => {
    const { onConfirm, onClose, dialog } = openDialog();
    await userEvent.click(within(dialog).getByRole("button", { name: button }));
    expect([onConfirm.mock.calls.length, onClose.mock.calls.length]).toEqual([confirmed, closed]);
  });
});
