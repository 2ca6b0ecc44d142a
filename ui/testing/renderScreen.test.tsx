import { describe, expect, it } from "vitest";
import { withFakeTimersAndQuietConsole } from "./quietTimers";
import { renderScreen } from "./renderScreen";

describe("renderScreen", () => {
  withFakeTimersAndQuietConsole();

  it("draws the shell around the screen of the path", () => {
    const { screen } = renderScreen("/");
    const links = screen.getAllByRole("link").map((link) => link.getAttribute("aria-label"));
    expect(links).toEqual(expect.arrayContaining(["Dashboard", "Pallets", "Settings"]));
    screen.getByRole("main");
  });

  it("collapses the column, opens it for the pointer and follows links", async () => {
    const { screen, user, advance, router } = renderScreen("/");
    const label = () => screen.getAllByText("Sales", { selector: "span" })[0];
    expect(label().classList).toContain("hidden");
    // The pointer entering the column to reach a link opens it again.
    await user.click(screen.getAllByRole("link", { name: "Sales" })[0]);
    await advance(1000);
    expect(label().classList).toContain("inline");
    expect(label().classList).not.toContain("hidden");
    expect(router.state.location.pathname).toBe("/sales");
    expect(screen.getAllByRole("link", { name: "Sales" })[0].getAttribute("aria-current")).toBe("page");
  });

  it("navigates like a link, keeping one screen across its own paths", async () => {
    const { navigate, router, screen } = renderScreen("/pallets/3");
    const shown = screen.getByRole("main").firstElementChild;
    await navigate("/pallets");
    expect(router.state.location.pathname).toBe("/pallets");
    expect(screen.getByRole("main").firstElementChild).toBe(shown);
  });
});
