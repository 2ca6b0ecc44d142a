import { act, render, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../../testing";
import { DashboardPage } from "./DashboardPage";

describe("Dashboard flow", () => {
  withFakeTimersAndQuietConsole();
  // Frame-by-frame flows are slow on a busy machine.
  const flow = 30_000;

  it("shows the spinner, then the figures, and New Pallet leads to the pallet list", async () => {
    const { screen, advance, user, router } = renderScreen("/");
    expect(screen.getByRole("status", { name: "Loading" })).toBeTruthy();
    await advance(500);
    expect(screen.queryByRole("status", { name: "Loading" })).toBeNull();
    expect(screen.getByRole("heading", { level: 1, name: "Dashboard" })).toBeTruthy();
    expect(screen.getByText("423 items across all pallets")).toBeTruthy();
    expect(screen.getByText("$23,500.00 potential profit")).toBeTruthy();
    expect(screen.getByText("22 pallets sold")).toBeTruthy();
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
  afterEach(() => vi.restoreAllMocks());

  it("shows the failure view when the figures cannot be obtained", () => {
    vi.useFakeTimers();
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    const failure = new Error("no figures");
    const { getByRole, getByText, queryByRole } = render(
      <MemoryRouter>
        <DashboardPage
          source={() => {
            throw failure;
          }}
        />
      </MemoryRouter>,
    );
    expect(getByRole("status", { name: "Loading" })).toBeTruthy();
    act(() => vi.advanceTimersByTime(500));
    expect(queryByRole("status")).toBeNull();
    expect(getByText("Failed to load dashboard data")).toBeTruthy();
    expect(queryByRole("heading", { name: "Dashboard" })).toBeNull();
    expect(consoleError).toHaveBeenCalledWith("Failed to fetch dashboard stats:", failure);
  });
});
