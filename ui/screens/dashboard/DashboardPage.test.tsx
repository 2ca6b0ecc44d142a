import { act, render, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../testing";
import { DashboardPage } from "./DashboardPage";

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
    getByRole("status", { name: "Loading" });
    act(() => vi.advanceTimersByTime(500));
    expect(queryByRole("status")).toBeNull();
    getByText("Failed to load dashboard data");
    expect(queryByRole("heading", { name: "Dashboard" })).toBeNull();
    expect(consoleError).toHaveBeenCalledWith("Failed to fetch dashboard stats:", failure);
  });
});
