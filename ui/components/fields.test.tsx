import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState, type ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";
import { Field } from "./Field";
import { Input } from "./Input";
import { SearchField } from "./SearchField";
import { Select } from "./Select";
import { Textarea } from "./Textarea";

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

describe("a single-line field takes a tab as a space", () => {
  type Drawn = (props: { value: string; onChange: (event: { target: { value: string } }) => void }) => ReactNode;
  // An e-mail field has no caret to keep: the platform puts it at the end.
  const fields: [string, Drawn, string][] = [
    ["Input", (props) => <Input aria-label="Field" {...props} />, "A 1 xB"],
    ["Input for e-mail", (props) => <Input type="email" aria-label="Field" {...props} />, "A 1 Bx"],
    ["SearchField", (props) => <SearchField aria-label="Field" {...props} />, "A 1 xB"],
  ];

  it.each(fields)("%s: pasted inside the text, in the field and in what its owner reads", async (_, Drawn, typed) => {
    const seen: string[] = [];
    function Owner() {
      const [value, setValue] = useState("AB");
      return <Drawn value={value} onChange={(event) => (seen.push(event.target.value), setValue(event.target.value))} />;
    }
    render(<Owner />);
    const field = screen.getByLabelText("Field") as HTMLInputElement;
    await userEvent.click(field);
    await userEvent.keyboard("{ArrowLeft}");
    await userEvent.paste("\t1\t");
    await userEvent.keyboard("x");
    expect(field.value).toBe(typed);
    expect(seen.some((text) => text.includes("\t"))).toBe(false);
  });

  it("a multi-line field keeps its tabs", async () => {
    render(<Textarea aria-label="Notes" />);
    const field = screen.getByLabelText("Notes") as HTMLTextAreaElement;
    await userEvent.click(field);
    await userEvent.paste("a\tb");
    expect(field.value).toBe("a\tb");
  });
});
