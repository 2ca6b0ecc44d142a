import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { Field } from "./Field";
import { Input } from "./Input";
import { Select } from "./Select";
import { Textarea } from "./Textarea";

describe("Field", () => {
  it("names each kind of control by its label", () => {
    render(
      <>
        <Field label="Pallet Name">
          <Input />
        </Field>
        <Field label="Category">
          <Select options={[{ value: "MIXED", label: "Mixed" }]} />
        </Field>
        <Field label="Notes">
          <Textarea />
        </Field>
      </>,
    );
    expect(screen.getByRole("textbox", { name: "Pallet Name" }).tagName).toBe("INPUT");
    screen.getByRole("combobox", { name: "Category" });
    expect(screen.getByRole("textbox", { name: "Notes" }).tagName).toBe("TEXTAREA");
  });

  it("keeps two fields apart and leaves a control outside any Field unnamed", () => {
    render(
      <>
        <Field label="Sale Price">
          <Input type="number" />
        </Field>
        <Field label="Tracking Number">
          <Input />
        </Field>
        <Input placeholder="loose" />
      </>,
    );
    screen.getByRole("spinbutton", { name: "Sale Price" });
    screen.getByRole("textbox", { name: "Tracking Number" });
    expect(screen.getByPlaceholderText("loose").hasAttribute("aria-labelledby")).toBe(false);
  });

  it.each(["form", "secondary", "switch"] as const)("%s look: the hint describes the control it names", (look) => {
    render(
      <>
        <Field label="Auto-Complete Threshold" look={look} hint="Suggest completing the pallet">
          <Input />
        </Field>
        <Field label="Currency" look={look}>
          <Select options={[{ value: "USD", label: "USD ($)" }]} />
        </Field>
      </>,
    );
    screen.getByRole("textbox", { name: "Auto-Complete Threshold", description: "Suggest completing the pallet" });
    expect(screen.getByRole("combobox", { name: "Currency" }).hasAttribute("aria-describedby")).toBe(false);
  });

  it("focuses nothing when its label is clicked", async () => {
    render(
      <Field label="Pallet Name">
        <Input />
      </Field>,
    );
    await userEvent.click(screen.getByText("Pallet Name"));
    expect(document.activeElement).toBe(document.body);
  });
});
