import { render, screen } from "@testing-library/react";
import type { ReactElement } from "react";
import { describe, expect, it } from "vitest";
import { Badge } from "./Badge";
import { Button } from "./Button";
import { Input } from "./Input";
import { Label } from "./Label";
import { SearchField } from "./SearchField";
import { Select } from "./Select";
import { Table } from "./Table";
import { Textarea } from "./Textarea";

// The same attributes for every piece, beside those of its own kind.
const passed = { "data-testid": "passed", title: "Passed on", "aria-describedby": "note" } as const;

describe("the kit hands the caller's attributes to the element it draws", () => {
  it.each<[string, ReactElement, string, Record<string, string>]>([
    ["Button", <Button {...passed} type="submit" form="pallet-form">Save</Button>, "BUTTON", { type: "submit", form: "pallet-form" }],
    ["Input", <Input {...passed} type="number" disabled />, "INPUT", { type: "number", disabled: "" }],
    ["SearchField", <SearchField {...passed} placeholder="Search pallets..." />, "INPUT", { placeholder: "Search pallets..." }],
    ["Select", <Select {...passed} options={[]} name="category" />, "SELECT", { name: "category" }],
    ["Textarea", <Textarea {...passed} rows={3} placeholder="Optional notes..." />, "TEXTAREA", { rows: "3", placeholder: "Optional notes..." }],
    ["Label", <Label {...passed} htmlFor="name">Name</Label>, "LABEL", { for: "name" }],
    ["Badge", <Badge {...passed} role="status">Sold</Badge>, "SPAN", { role: "status" }],
    ["Table", <Table {...passed} aria-label="Units" />, "TABLE", { "aria-label": "Units" }],
  ])("%s", (_, element, tag, own) => {
    render(element);
    const drawn = screen.getByTestId("passed");
    expect(drawn.tagName).toBe(tag);
    const expected = { title: passed.title, "aria-describedby": passed["aria-describedby"], ...own };
    expect(Object.fromEntries(Object.keys(expected).map((name) => [name, drawn.getAttribute(name)]))).toEqual(expected);
  });
});
