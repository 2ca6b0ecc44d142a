import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";
import { Field } from "./Field";
import { Input } from "./Input";
import { SearchField } from "./SearchField";
import { Select } from "./Select";

describe("form fields", () => {
  it("Input: a plain text field by default, typing reaches the change handler", async () => {
    function Owner() {
      const [value, setValue] = useState("");
      return <Input placeholder="Pallet name" value={value} onChange={(event) => setValue(event.target.value)} />;
    }
    render(<Owner />);
    const field = screen.getByPlaceholderText("Pallet name") as HTMLInputElement;
    expect(field.type).toBe("text");
    await userEvent.type(field, "Phones #7");
    expect(field.value).toBe("Phones #7");
  });

  it("Select: options in list order with their values, named by its Field", async () => {
    const onChange = vi.fn();
    render(
      <Field label="Category">
        <Select
          options={[
            { value: "MIXED", label: "Mixed" },
            { value: "PHONES", label: "Phones" },
          ]}
          defaultValue="MIXED"
          onChange={onChange}
        />
      </Field>,
    );
    const box = screen.getByLabelText("Category") as HTMLSelectElement;
    expect(Array.from(box.options).map((option) => [option.value, option.text])).toEqual([
      ["MIXED", "Mixed"],
      ["PHONES", "Phones"],
    ]);
    await userEvent.selectOptions(box, "PHONES");
    expect(onChange).toHaveBeenCalledTimes(1);
    expect(box.value).toBe("PHONES");
  });

  it.each([
    ["search", undefined],
    ["scan", "scan"],
  ] as const)("SearchField draws the %s glyph beside its field", (expected, glyph) => {
    render(<SearchField glyph={glyph} aria-label="Search" />);
    const field = screen.getByRole("textbox", { name: "Search" }) as HTMLInputElement;
    expect(field.parentElement?.querySelector('svg[data-slot="glyph"]')?.getAttribute("data-id")).toBe(expected);
  });
});
