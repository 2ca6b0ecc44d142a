import { describe, expect, it } from "vitest";
import { renderScreen, withFakeTimersAndQuietConsole } from "../testing";

describe("the focus on a screen reached from another", () => {
  withFakeTimersAndQuietConsole();

  it.each([
    ["a key", "button", "Create Pallet"],
    ["a pointer", "heading", "Pallets"],
  ] as const)("after %s lands on the new screen's %s", async (how, role, name) => {
    const { screen, user, advance } = renderScreen("/");
    await advance(500);
    const link = screen.getByRole("link", { name: "New Pallet" });
    if (how === "a key") {
      link.focus();
      await user.keyboard("{Enter}");
    } else {
      await user.click(link);
    }
    await advance(520);
    expect(document.activeElement).toBe(screen.getByRole(role, { name }));
  });

  it("leaves the focus alone at start and where it still stands on a control", async () => {
    const { screen, user, advance } = renderScreen("/");
    await advance(500);
    expect(document.activeElement).toBe(document.body);
    const sidebarLink = screen.getAllByRole("link", { name: "Sales" })[0];
    sidebarLink.focus();
    await user.keyboard("{Enter}");
    await advance(520);
    expect(document.activeElement).toBe(sidebarLink);
  });
});
