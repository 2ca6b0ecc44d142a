import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { Modal } from "./Modal";

function openModal(props: { title?: string } = { title: "Create Pallet" }) {
  const onClose = vi.fn();
  render(
    <Modal isOpen onClose={onClose} {...props}>
      <p>Pallet name</p>
      <input aria-label="Name" />
    </Modal>,
  );
  const dialog = screen.getByRole("dialog");
  const backdrop = dialog.parentElement!;
  return { onClose, dialog, backdrop };
}

describe("Modal closing", () => {
  it("closes on a click on the backdrop", async () => {
    const { onClose, backdrop } = openModal();
    await userEvent.click(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("closes on its close button", async () => {
    const { onClose } = openModal();
    await userEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("stays open on clicks inside the panel, on text or empty space", async () => {
    const { onClose, dialog } = openModal();
    await userEvent.click(screen.getByText("Pallet name"));
    await userEvent.click(dialog);
    await userEvent.click(screen.getByRole("textbox", { name: "Name" }));
    expect(onClose).not.toHaveBeenCalled();
  });

  it("stays open when a press inside the panel is released over the backdrop", () => {
    const { onClose, backdrop } = openModal();
    fireEvent.mouseDown(screen.getByRole("textbox", { name: "Name" }));
    fireEvent.mouseUp(backdrop);
    fireEvent.click(backdrop);
    expect(onClose).not.toHaveBeenCalled();
  });

  it("ignores every key, Escape included", async () => {
    const { onClose } = openModal();
    await userEvent.keyboard("{Escape}{Enter}");
    expect(onClose).not.toHaveBeenCalled();
  });

  it("keeps clicks inside the dialog away from its owner's handlers", async () => {
    const onOwnerClick = vi.fn();
    render(
      <div onClick={onOwnerClick}>
        <Modal isOpen onClose={() => {}} title="Create Pallet">
          <p>Pallet name</p>
        </Modal>
      </div>,
    );
    await userEvent.click(screen.getByText("Pallet name"));
    await userEvent.click(screen.getByRole("dialog").parentElement!);
    expect(onOwnerClick).not.toHaveBeenCalled();
  });
});

describe("Modal title bar", () => {
  it("shows the title and a close button when a title is given", () => {
    openModal({ title: "Create Pallet" });
    expect(screen.getByRole("heading", { name: "Create Pallet" })).toBeTruthy();
    expect(screen.getByRole("dialog", { name: "Create Pallet" })).toBeTruthy();
  });

  it("has neither title bar nor close button without a title", () => {
    openModal({});
    expect(screen.queryByRole("heading")).toBeNull();
    expect(screen.queryByRole("button", { name: "Close" })).toBeNull();
  });
});

describe("Modal exit", () => {
  it("keeps showing its last content while it leaves, then is removed", async () => {
    const { rerender } = render(
      <Modal isOpen onClose={() => {}} title="Record Sale">
        <p>Sale of Phones Lot #017</p>
      </Modal>,
    );
    // The owner closes the dialog and clears the data behind it in the same update.
    rerender(
      <Modal isOpen={false} onClose={() => {}} title="Record Sale">
        <p>(cleared)</p>
      </Modal>,
    );
    expect(screen.getByRole("dialog").textContent).toContain("Sale of Phones Lot #017");
    expect(screen.queryByText("(cleared)")).toBeNull();
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull(), { timeout: 3000 });
  });

  it("is not drawn while closed", () => {
    render(
      <Modal isOpen={false} onClose={() => {}} title="Record Sale">
        <p>Sale</p>
      </Modal>,
    );
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
