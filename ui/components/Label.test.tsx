import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { Label } from "./Label";

describe("Label", () => {
  it.each([
    ["a single press on its text", 1, "text", false],
    ["a double press on its text", 2, "text", true],
    ["a double press on a field inside it", 2, "field", false],
  ])("%s: text selection prevented = %s", (_, detail, where, prevented) => {
    render(
      <Label>
        Pallet Name <input aria-label="inner" />
      </Label>,
    );
    const target = where === "field" ? screen.getByRole("textbox") : screen.getByText(/Pallet Name/);
    const notCancelled = fireEvent.mouseDown(target, { detail });
    expect(!notCancelled).toBe(prevented);
  });
});
