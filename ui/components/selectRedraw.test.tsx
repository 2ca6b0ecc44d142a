import { fireEvent, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it } from "vitest";
import { renderWithMotion } from "../testing";
import { Field } from "./Field";
import { Modal } from "./Modal";
import { Select } from "./Select";

const options = [
  { value: "", label: "Select a customer" },
  { value: "1", label: "ABC Electronics Wholesale" },
];

function Chooser({ label }: { label: string }) {
  const [value, setValue] = useState("");
  return (
    <Field label={label}>
      <Select options={options} value={value} onChange={(event) => setValue(event.target.value)} />
    </Field>
  );
}

function openDialog() {
  renderWithMotion(
    <Modal isOpen onClose={() => {}} title="Record Sale">
      <Chooser label="Pallet" />
      <Chooser label="Customer" />
    </Modal>,
  );
  return (name: string) => screen.getByRole("combobox", { name });
}

describe("selects drawn as their dialog opens", () => {
  it("are drawn anew at the first key, all but the focused one, and keep their choice", async () => {
    const select = openDialog();
    const pallet = select("Pallet");
    expect(document.activeElement).toBe(pallet);
    const customer = select("Customer");
    // Chosen as assistive technology can, with no key.
    fireEvent.change(customer, { target: { value: "1" } });
    await userEvent.keyboard("{Tab}");
    expect(select("Pallet")).toBe(pallet);
    expect(select("Customer")).not.toBe(customer);
    expect((select("Customer") as HTMLSelectElement).value).toBe("1");
    // Tab landed on the select drawn anew.
    expect(document.activeElement).toBe(select("Customer"));
    const redrawn = select("Customer");
    await userEvent.keyboard("{Shift>}{Tab}{/Shift}");
    expect(select("Customer")).toBe(redrawn);
  });

  it("keep the one pressed, which opens as usual", () => {
    const select = openDialog();
    const customer = select("Customer");
    fireEvent.pointerDown(customer);
    expect(select("Customer")).toBe(customer);
    expect(document.activeElement).toBe(select("Pallet"));
  });

  it("are never drawn anew outside a dialog", async () => {
    renderWithMotion(<Chooser label="Currency" />);
    const currency = screen.getByRole("combobox", { name: "Currency" });
    await userEvent.click(document.body);
    await userEvent.keyboard("{Tab}{Tab}");
    expect(screen.getByRole("combobox", { name: "Currency" })).toBe(currency);
  });
});
