import { describe, expect, it } from "vitest";
import { sampleOverride } from "../../lib";
import type { PalletStatus } from "../../model";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../testing";
import { screenSamples } from "./samples";

/** The sample pallet in another status, or no pallet at all. */
const delivering = (status: PalletStatus | "missing") => ({
  samples: [
    sampleOverride(screenSamples, () => {
      const records = screenSamples.take();
      return { ...records, pallet: status === "missing" ? null : { ...records.pallet!, status } };
    }),
  ],
});

// Frame-by-frame clocks and a full shell make these slower than the 5 s default on a busy machine.
describe("Build Pallet flow", { timeout: 60_000 }, () => {
  withFakeTimersAndQuietConsole();

  it("loads, then scans a unit on with two Enters and keeps the focus in the field", async () => {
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

  it("takes a code scanned while the spinner shows once the field is there, and looks it up", async () => {
    const { screen, user, advance } = renderScreen("/build");
    await user.keyboard("zv-2026-009004{Enter}");
    await advance(500);
    const field = screen.getByRole("textbox", { name: "ZVID" });
    expect(field).toHaveProperty("value", "zv-2026-009004");
    expect(document.activeElement).toBe(field);
    await advance(300);
    screen.getByText("ZV-2026-009004");
  });

  it("selects the code once its lookup has answered, so that the next code replaces it", async () => {
    const { screen, user, advance } = renderScreen("/build");
    await advance(500);
    const field = screen.getByRole<HTMLInputElement>("textbox", { name: "ZVID" });
    await user.type(field, "zv-2026-001234{Enter}");
    await advance(300);
    screen.getByText("This item is already on this pallet");
    expect([field.selectionStart, field.selectionEnd]).toEqual([0, 14]);

    await user.keyboard("zv-2026-009999{Enter}");
    expect(field.value).toBe("zv-2026-009999");
    expect(screen.queryByText("This item is already on this pallet")).toBeNull();
    await advance(300);
    screen.getByText("ZV-2026-009999");
    expect([field.selectionStart, field.selectionEnd]).toEqual([0, 14]);
  });

  it("keeps the screen for a new pallet in the path and sets the samples again", async () => {
    const { screen, user, advance, navigate } = renderScreen("/build/6");
    await advance(500);
    const field = screen.getByRole("textbox", { name: "ZVID" });
    await user.click(screen.getByRole("button", { name: "Remove Apple Watch Series 7" }));
    await user.click(screen.getByRole("button", { name: "Remove" }));
    // The trash button left with its row: the field takes the focus for the next scan.
    expect(document.activeElement).toBe(field);
    await advance(400);
    await user.type(field, "kept");
    await user.click(screen.getByRole("link", { name: "Back to Pallets" }).closest("main")!);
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
    const { screen, advance } = renderScreen("/build/2", delivering(status));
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
    const { screen, advance } = renderScreen("/build", delivering("missing"));
    await advance(500);
    screen.getByText("Pallet not found");
    expect(screen.getByRole("link", { name: "Back to Pallets" }).getAttribute("href")).toBe("/pallets");
  });
});
