import { within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { sampleOverride } from "../../lib";
import type { DashboardStats } from "../../model";
import { renderScreen, settle, withFakeTimersAndQuietConsole } from "../../testing";
import { screenSamples } from "./samples";

describe("Dashboard flow", () => {
  withFakeTimersAndQuietConsole();
  // Frame-by-frame flows are slow on a busy machine.
  const flow = 30_000;

  it("shows the spinner, then the figures, and New Pallet leads to the pallet list", async () => {
    const { screen, advance, user, router } = renderScreen("/");
    screen.getByRole("status", { name: "Loading" });
    await advance(500);
    expect(screen.queryByRole("status", { name: "Loading" })).toBeNull();
    screen.getByRole("heading", { level: 1, name: "Dashboard" });
    screen.getByText("423 items across all pallets");
    screen.getByText("$23,500.00 potential profit");
    screen.getByText("22 pallets sold");
    const statusList = screen.getByRole("heading", { name: "Status Overview" }).parentElement!.nextElementSibling as HTMLElement;
    expect(within(statusList).getAllByRole("listitem").map((row) => row.textContent)).toEqual([
      "Building5",
      "Complete8",
      "Listed12",
      "Sold15",
      "Shipped7",
    ]);

    await user.click(screen.getByRole("link", { name: "New Pallet" }));
    expect(router.state.location.pathname).toBe("/pallets/new");
  }, flow);
});

describe("Dashboard failure", () => {
  afterEach(() => {
    settle();
    vi.restoreAllMocks();
  });

  it("shows the failure view when the figures cannot be obtained", async () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    const failure = new Error("no figures");
    const fail = (): DashboardStats => {
      throw failure;
    };
    const { screen, advance } = renderScreen("/", { samples: [sampleOverride(screenSamples, fail)] });
    screen.getByRole("status", { name: "Loading" });
    await advance(500);
    expect(screen.queryByRole("status")).toBeNull();
    screen.getByText("Failed to load dashboard data");
    expect(screen.queryByRole("heading", { name: "Dashboard" })).toBeNull();
    expect(consoleError).toHaveBeenCalledWith("Failed to fetch dashboard stats:", failure);
  });
});
