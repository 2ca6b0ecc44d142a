import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { Button } from "./Button";

const SPINNER_PATH =
  "M4 12a8 8 0 018-8V0C5.373 0 0 5.373 0 12h4zm2 5.291A7.962 7.962 0 014 12H0c0 3.042 1.135 5.824 3 7.938l3-2.647z";

describe("Button", () => {
  it.each([
    ["disabled", { disabled: true }],
    ["loading", { loading: true }],
  ])("ignores clicks while %s", async (_, state) => {
    const onClick = vi.fn();
    render(
      <Button onClick={onClick} {...state}>
        Save
      </Button>,
    );
    const button = screen.getByRole("button", { name: "Save" });
    await userEvent.click(button);
    expect(onClick).not.toHaveBeenCalled();
    expect((button as HTMLButtonElement).disabled).toBe(true);
  });

  it("reacts to clicks when enabled, passing its attributes on", async () => {
    const onClick = vi.fn();
    render(
      <Button onClick={onClick} title="Save the pallet" type="submit" form="pallet-form">
        Save
      </Button>,
    );
    const button = screen.getByRole("button", { name: "Save" });
    await userEvent.click(button);
    expect(onClick).toHaveBeenCalledTimes(1);
    expect(button.getAttribute("title")).toBe("Save the pallet");
    expect(button.getAttribute("type")).toBe("submit");
    expect(button.getAttribute("form")).toBe("pallet-form");
  });

  it("shows the spinner before its children while loading", () => {
    render(
      <Button loading>
        <span>Saving</span>
      </Button>,
    );
    const button = screen.getByRole("button");
    const [first, second] = Array.from(button.children);
    expect(first.tagName.toLowerCase()).toBe("svg");
    expect(first.querySelector("path")?.getAttribute("d")).toBe(SPINNER_PATH);
    expect(second.textContent).toBe("Saving");
  });

  it("shows no spinner when not loading", () => {
    render(<Button>Save</Button>);
    expect(screen.getByRole("button").querySelector("svg")).toBeNull();
  });

  it("lets the caller's class win over its own", () => {
    render(<Button className="px-2 bg-accent-blue">Save</Button>);
    const classes = screen.getByRole("button").className.split(" ");
    expect(classes).toContain("px-2");
    expect(classes).toContain("bg-accent-blue");
    expect(classes).not.toContain("px-5");
    expect(classes).not.toContain("bg-zv-yellow");
    expect(classes).toContain("py-2.5");
  });
});
