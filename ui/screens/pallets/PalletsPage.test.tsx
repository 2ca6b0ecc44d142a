import { within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../testing";

describe("Pallets screen", () => {
  withFakeTimersAndQuietConsole();

  it("filters by a tile, deletes a pallet, keeps its state across its paths and creates one to build", { timeout: 30_000 }, async () => {
    const { screen, user, advance, navigate, router } = renderScreen("/pallets");
    screen.getByRole("status", { name: "Loading" });
    await advance(500);
    const cardNames = () => screen.queryAllByRole("heading", { level: 2 }).map((heading) => heading.textContent);
    expect(cardNames()).toHaveLength(5);

    const sold = screen.getByRole("button", { name: "1 Sold" });
    await user.click(sold);
    expect(sold.getAttribute("aria-pressed")).toBe("true");
    expect((screen.getByRole("combobox", { name: "Status" }) as HTMLSelectElement).value).toBe("SOLD");
    await advance(800);
    expect(cardNames()).toEqual(["Gaming Lot #008"]);
    await user.click(sold);
    expect(cardNames()).toHaveLength(5);

    const menu = screen.getByRole("button", { name: "Actions for Premium Phones #015" });
    await user.click(menu);
    await user.click(screen.getByRole("button", { name: "Delete" }));
    const confirm = screen.getByRole("dialog", { name: "Delete Pallet" });
    expect(confirm.textContent).toContain("Are you sure you want to delete Premium Phones #015?");
    await user.click(within(confirm).getByRole("button", { name: "Delete" }));
    await advance(800);
    expect(cardNames()).not.toContain("Premium Phones #015");
    screen.getByRole("button", { name: "0 Listed" });

    await user.click(screen.getByRole("button", { name: "Actions for TV Lot #003" }));
    await user.type(screen.getByPlaceholderText("Search pallets..."), "lot");
    await navigate("/pallets/5/edit");
    await navigate("/pallets/5");
    await advance(800);
    expect(screen.getByRole("button", { name: "Actions for TV Lot #003" }).getAttribute("aria-expanded")).toBe("true");
    expect((screen.getByPlaceholderText("Search pallets...") as HTMLInputElement).value).toBe("lot");
    expect(cardNames()).toEqual(["Gaming Lot #008", "TV Lot #003"]);

    await user.click(screen.getByRole("button", { name: "Create Pallet" }));
    const dialog = screen.getByRole("dialog", { name: "Create New Pallet" });
    const create = within(dialog).getByRole("button", { name: "Create & Start Building" }) as HTMLButtonElement;
    // Unavailable, yet in the Tab order; a press does nothing.
    expect([create.disabled, create.getAttribute("aria-disabled")]).toEqual([false, "true"]);
    await user.click(create);
    expect(within(dialog).getByRole("textbox", { name: "Pallet Name" })).toBeTruthy();
    expect(router.state.location.pathname).not.toBe("/build/6");
    await user.type(within(dialog).getByRole("textbox", { name: "Pallet Name" }), "Audio Lot #001");
    await user.selectOptions(within(dialog).getByRole("combobox", { name: "Category" }), "AUDIO");
    await user.click(create);
    // Four pallets are left and "5" is still taken, so the new one is "6".
    expect(router.state.location.pathname).toBe("/build/6");
  });
});
