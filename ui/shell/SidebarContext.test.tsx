import { render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { SidebarProvider, useSidebar } from "./SidebarContext";

function Probe() {
  const { open, setOpen, animate } = useSidebar();
  return (
    <button onClick={() => setOpen(!open)}>
      {String(open)} {String(animate)}
    </button>
  );
}

describe("useSidebar", () => {
  it("fails outside a provider with its error text", () => {
    // React reports the thrown render error on the console as well.
    const quiet = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      expect(() => render(<Probe />)).toThrow("useSidebar must be used within a SidebarProvider");
    } finally {
      quiet.mockRestore();
    }
  });

  it("keeps its own flag, closed at first, when the owner passes none", () => {
    render(
      <SidebarProvider>
        <Probe />
      </SidebarProvider>,
    );
    const probe = screen.getByRole("button");
    expect(probe.textContent).toBe("false true");
    probe.click();
    return vi.waitFor(() => expect(probe.textContent).toBe("true true"));
  });

  it("uses the owner's flag and setter when given", () => {
    const setOpen = vi.fn();
    render(
      <SidebarProvider open setOpen={setOpen} animate={false}>
        <Probe />
      </SidebarProvider>,
    );
    const probe = screen.getByRole("button");
    expect(probe.textContent).toBe("true false");
    probe.click();
    expect(setOpen).toHaveBeenCalledWith(false);
  });
});
