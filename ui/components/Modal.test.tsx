import { act, fireEvent, screen } from "@testing-library/react";
import { addStyleSheet, renderWithMotion } from "../testing";
import userEvent from "@testing-library/user-event";
import { useRef, useState } from "react";
import { describe, expect, it, onTestFinished, vi } from "vitest";
import { Modal } from "./Modal";

function openModal(props: { title?: string } = { title: "Create Pallet" }) {
  const onClose = vi.fn();
  renderWithMotion(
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
    renderWithMotion(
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
    screen.getByRole("heading", { name: "Create Pallet" });
    screen.getByRole("dialog", { name: "Create Pallet" });
  });

  it("has neither title bar nor close button without a title", () => {
    openModal({});
    expect(screen.queryByRole("heading")).toBeNull();
    expect(screen.queryByRole("button", { name: "Close" })).toBeNull();
  });
});

describe("Modal exit", () => {
  it("keeps showing its last content while backdrop and panel leave, then is removed", async () => {
    const removeSheet = addStyleSheet(".animate-fade-out { animation-name: fade-out; } .animate-panel-exit { animation-name: panel-out; }");
    onTestFinished(removeSheet);
    const { rerender } = renderWithMotion(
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
    const dialog = screen.getByRole("dialog");
    await act(async () => fireEvent.animationEnd(dialog.parentElement!, { animationName: "fade-out" }));
    expect(screen.getByRole("dialog")).toBe(dialog);
    await act(async () => fireEvent.animationEnd(dialog, { animationName: "panel-out" }));
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("is not drawn while closed", () => {
    renderWithMotion(
      <Modal isOpen={false} onClose={() => {}} title="Record Sale">
        <p>Sale</p>
      </Modal>,
    );
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("Modal focus", () => {
  function Owner({ fields = true }: { fields?: boolean }) {
    const [open, setOpen] = useState(false);
    return (
      <>
        <button onClick={() => setOpen(true)}>Create Pallet</button>
        <button>Elsewhere</button>
        <Modal isOpen={open} onClose={() => setOpen(false)} title="Create Pallet">
          {fields && <input aria-label="Pallet Name" />}
          {fields && <select aria-label="Category" />}
          <button onClick={() => setOpen(false)}>Cancel</button>
          <button disabled>Create</button>
        </Modal>
      </>
    );
  }

  it.each([
    ["its first field", true, { role: "textbox", name: "Pallet Name" }],
    ["its first button when it has no field", false, { role: "button", name: "Cancel" }],
  ] as const)("moves into the dialog on open, to %s", async (_, fields, expected) => {
    renderWithMotion(<Owner fields={fields} />);
    await userEvent.click(screen.getByRole("button", { name: "Create Pallet" }));
    expect(document.activeElement).toBe(screen.getByRole(expected.role, { name: expected.name }));
  });

  it("keeps Tab and Shift+Tab inside the dialog, skipping disabled controls", async () => {
    renderWithMotion(<Owner />);
    await userEvent.click(screen.getByRole("button", { name: "Create Pallet" }));
    const names = async (keys: string, count: number) => {
      const seen: string[] = [];
      for (let i = 0; i < count; i++) {
        await userEvent.keyboard(keys);
        seen.push(document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.textContent ?? "");
      }
      return seen;
    };
    expect(await names("{Tab}", 5)).toEqual(["Category", "Cancel", "Close", "Pallet Name", "Category"]);
    expect(await names("{Shift>}{Tab}{/Shift}", 4)).toEqual(["Pallet Name", "Close", "Cancel", "Category"]);
  });

  const focusedName = () =>
    document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.textContent ?? "";

  // WebKitGTK under X11 delivers Shift+Tab (ISO_Left_Tab) as the key "Unidentified" with the code Tab.
  it.each([
    ["Tab", { key: "Tab", code: "Tab" }],
    ["Tab known only by its code", { key: "Unidentified", code: "Tab" }],
  ])("wraps at both ends on %s", async (_, key) => {
    renderWithMotion(<Owner />);
    await userEvent.click(screen.getByRole("button", { name: "Create Pallet" }));
    screen.getByRole("button", { name: "Close" }).focus();
    fireEvent.keyDown(document.activeElement!, { ...key, shiftKey: true });
    expect(focusedName()).toBe("Cancel");
    fireEvent.keyDown(document.activeElement!, key);
    expect(focusedName()).toBe("Close");
  });

  it("ignores Tab with Control, Alt or Meta", async () => {
    renderWithMotion(<Owner />);
    await userEvent.click(screen.getByRole("button", { name: "Create Pallet" }));
    screen.getByRole("button", { name: "Close" }).focus();
    for (const modifier of ["ctrlKey", "altKey", "metaKey"]) {
      fireEvent.keyDown(document.activeElement!, { key: "Tab", code: "Tab", shiftKey: true, [modifier]: true });
      expect(focusedName()).toBe("Close");
    }
  });

  it.each([
    ["backwards from the first stop, at the last", "Close", "Cancel"],
    ["from any other stop, at the first", "Cancel", "Close"],
  ])("brings focus that left the dialog back in: %s", async (_, from, expected) => {
    renderWithMotion(<Owner />);
    await userEvent.click(screen.getByRole("button", { name: "Create Pallet" }));
    screen.getByRole("button", { name: from }).focus();
    screen.getByRole("button", { name: "Elsewhere", hidden: true }).focus();
    expect(focusedName()).toBe(expected);
  });

  it("returns the focus to the control that opened it", async () => {
    renderWithMotion(<Owner />);
    const opener = screen.getByRole("button", { name: "Create Pallet" });
    await userEvent.click(opener);
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(document.activeElement).toBe(opener);
    await userEvent.tab();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Elsewhere" }));
  });

  it.each([
    ["to the control that opened it while it stays", null, "Remove Watch"],
    ["to the final focus once that control has left", "removed", "ZVID"],
    ["to the final focus once that control is on its way out", "inert", "ZVID"],
  ] as const)("on close gives the focus %s", async (_, fate, expected) => {
    function Build() {
      const field = useRef<HTMLInputElement>(null);
      const [open, setOpen] = useState(false);
      const [row, setRow] = useState<"shown" | "removed" | "inert">("shown");
      const close = (confirmed: boolean) => {
        setOpen(false);
        if (confirmed && fate !== null) setRow(fate);
      };
      return (
        <>
          <input ref={field} aria-label="ZVID" />
          {row !== "removed" && (
            <div inert={row === "inert"}>
              <button onClick={() => setOpen(true)}>Remove Watch</button>
            </div>
          )}
          <Modal isOpen={open} onClose={() => close(false)} title="Remove Item" finalFocus={field}>
            <button onClick={() => close(true)}>Remove</button>
          </Modal>
        </>
      );
    }
    renderWithMotion(<Build />);
    await userEvent.click(screen.getByRole("button", { name: "Remove Watch" }));
    await userEvent.click(screen.getByRole("button", { name: "Remove" }));
    expect(document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.textContent).toBe(expected);
  });

  it("stacks: only the top dialog traps, and closing it returns into the one beneath", async () => {
    function Sale() {
      const [sale, setSale] = useState(false);
      const [customer, setCustomer] = useState(false);
      return (
        <>
          <button onClick={() => setSale(true)}>Record Sale</button>
          <Modal isOpen={sale} onClose={() => setSale(false)} title="Record Sale">
            <select aria-label="Customer" />
            <button onClick={() => setCustomer(true)}>Add Customer</button>
          </Modal>
          <Modal isOpen={customer} onClose={() => setCustomer(false)} title="New Customer">
            <input aria-label="Company Name" />
            <button onClick={() => setCustomer(false)}>Cancel</button>
          </Modal>
        </>
      );
    }
    renderWithMotion(<Sale />);
    await userEvent.click(screen.getByRole("button", { name: "Record Sale" }));
    expect(document.activeElement).toBe(screen.getByRole("combobox", { name: "Customer" }));
    const addCustomer = screen.getByRole("button", { name: "Add Customer" });
    await userEvent.click(addCustomer);
    const top = screen.getByRole("dialog", { name: "New Customer" });
    expect(document.activeElement).toBe(screen.getByRole("textbox", { name: "Company Name" }));
    for (let i = 0; i < 4; i++) {
      await userEvent.tab();
      expect(top.contains(document.activeElement)).toBe(true);
    }
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(document.activeElement).toBe(addCustomer);
    const beneath = screen.getByRole("dialog", { name: "Record Sale" });
    for (let i = 0; i < 4; i++) {
      await userEvent.tab({ shift: true });
      expect(beneath.contains(document.activeElement)).toBe(true);
    }
  });
});
