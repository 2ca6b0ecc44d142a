import { describe, expect, it, vi } from "vitest";
import type { Pallet, PalletStatus } from "../../model";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../testing";

// What the sample load delivers: the real sample pallet, unless a test asks for another status or none.
const delivered = vi.hoisted(() => ({ status: null as PalletStatus | null, missing: false }));
vi.mock("./samples", async (importOriginal) => {
  const real = await importOriginal<typeof import("./samples")>();
  return {
    ...real,
    sampleBuildPallet: (): Pallet | null => {
      if (delivered.missing) return null;
      const pallet = real.sampleBuildPallet();
      return delivered.status === null ? pallet : { ...pallet, status: delivered.status };
    },
  };
});

function deliver(status: PalletStatus | null, missing = false) {
  Object.assign(delivered, { status, missing });
}

// Frame-by-frame clocks and a full shell make these slower than the 5 s default on a busy machine.
describe("Build Pallet flow", { timeout: 60_000 }, () => {
  withFakeTimersAndQuietConsole();

  it("loads, then scans a unit on with two Enters and keeps the focus in the field", async () => {
    deliver(null);
    const { screen, user, advance } = renderScreen("/build");
    screen.getByRole("status", { name: "Loading" });
    await advance(500);
    const field = screen.getByRole("textbox", { name: "ZVID" });
    expect(document.activeElement).toBe(field);

    await user.type(field, "zv-2026-009999{Enter}");
    expect(screen.getByRole("button", { name: "Searching..." })).toHaveProperty("disabled", true);
    await advance(300);
    screen.getByText("ZV-2026-009999");
    await user.keyboard("{Enter}");

    expect(document.activeElement).toBe(field);
    expect(field).toHaveProperty("value", "");
    screen.getByRole("heading", { name: "Items on Pallet (4)" });
    expect(screen.getAllByRole("row")[1].textContent).toContain("MacBook Air M2 - 256GB");
    const region = screen.getByRole("region", { name: "Pallet Summary" });
    expect(region.textContent).toContain("Potential Profit$700.00");
  });

  it("keeps the screen for a new pallet in the path and sets the samples again", async () => {
    deliver(null);
    const { screen, user, advance, navigate } = renderScreen("/build/6");
    await advance(500);
    const field = screen.getByRole("textbox", { name: "ZVID" });
    await user.click(screen.getByRole("button", { name: "Remove Apple Watch Series 7" }));
    await user.click(screen.getByRole("button", { name: "Remove" }));
    // The trash button left with its row: the field takes the focus for the next scan.
    expect(document.activeElement).toBe(field);
    await advance(400);
    await user.type(field, "kept");
    await user.click(screen.getByRole("link", { name: "Back" }).closest("main")!);
    expect(document.activeElement).not.toBe(field);

    await navigate("/build");
    expect(document.activeElement).toBe(field);
    screen.getByRole("heading", { name: "Items on Pallet (2)" });
    await advance(500);
    expect(screen.queryByRole("status", { name: "Loading" })).toBeNull();
    screen.getByRole("heading", { name: "Items on Pallet (3)" });
    expect(screen.getByRole("textbox", { name: "ZVID" })).toBe(field);
    expect(field).toHaveProperty("value", "kept");
  });

  it.each(["COMPLETE", "SOLD"] as const)("shows a %s pallet read-only", async (status) => {
    deliver(status);
    const { screen, advance } = renderScreen("/build/2");
    await advance(500);
    expect(screen.getByText(/cannot be modified/).textContent).toBe(
      `This pallet is ${status.toLowerCase()} and cannot be modified.`,
    );
    screen.getByText("This pallet is no longer in building status and cannot accept new items.");
    expect(screen.queryByRole("textbox", { name: "ZVID" })).toBeNull();
    expect(screen.queryByRole("button", { name: /^Remove / })).toBeNull();
    expect(screen.getAllByRole("columnheader")).toHaveLength(7);
    expect(screen.queryByRole("button", { name: "Mark Complete" })).toBeNull();
  });

  it("shows the not-found view when no pallet arrives", async () => {
    deliver(null, true);
    const { screen, advance } = renderScreen("/build");
    await advance(500);
    screen.getByText("Pallet not found");
    expect(screen.getByRole("link", { name: "Back to Pallets" }).getAttribute("href")).toBe("/pallets");
  });
});
