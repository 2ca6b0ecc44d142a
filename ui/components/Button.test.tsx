import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { Button } from "./Button";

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

  it("reacts to clicks when enabled", async () => {
    const onClick = vi.fn();
    render(<Button onClick={onClick}>Save</Button>);
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(onClick).toHaveBeenCalledTimes(1);
  });

  it("while loading: a hidden spinner before its children, disabled and busy", () => {
    render(
      <Button loading>
        <span>Saving</span>
      </Button>,
    );
    const button = screen.getByRole("button", { name: "Saving" }) as HTMLButtonElement;
    const [first, second] = Array.from(button.children);
    expect(first.getAttribute("data-slot")).toBe("button-spinner");
    expect(first.getAttribute("aria-hidden")).toBe("true");
    expect(first.getAttribute("class")).toContain("animate-spin");
    expect(second.textContent).toBe("Saving");
    expect(button.disabled).toBe(true);
    expect(button.getAttribute("aria-busy")).toBe("true");
  });

  it("shows no spinner and is not busy when not loading", () => {
    render(<Button>Save</Button>);
    const button = screen.getByRole("button", { name: "Save" });
    expect(button.querySelector("[data-slot='button-spinner']")).toBeNull();
    expect(button.hasAttribute("aria-busy")).toBe(false);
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
