import { act, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { DashboardPage } from "./DashboardPage";

describe("DashboardPage", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("shows the failure view when the figures cannot be obtained", () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    const failure = new Error("no figures");
    render(
      <MemoryRouter>
        <DashboardPage
          source={() => {
            throw failure;
          }}
        />
      </MemoryRouter>,
    );
    expect(screen.getByRole("status", { name: "Loading" })).toBeTruthy();
    act(() => vi.advanceTimersByTime(500));
    expect(screen.queryByRole("status")).toBeNull();
    expect(screen.getByText("Failed to load dashboard data")).toBeTruthy();
    expect(screen.queryByRole("heading", { name: "Dashboard" })).toBeNull();
    expect(consoleError).toHaveBeenCalledWith("Failed to fetch dashboard stats:", failure);
  });
});
