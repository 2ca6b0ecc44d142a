import { describe, expect, it } from "vitest";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../testing";

describe("Items screen", () => {
  withFakeTimersAndQuietConsole();

  it("shows the figures of the whole list while the filters narrow the rows", { timeout: 30_000 }, async () => {
    const { screen, user, advance, router } = renderScreen("/items");
    screen.getByRole("status", { name: "Loading" });
    await advance(500);
    const figures = () => ["Total Items", "Total Cost", "Est. Value", "Across Pallets"].map(
      (label) => screen.getByText(label, { selector: "p" }).nextElementSibling?.textContent,
    );
    const zvids = () => screen.queryAllByRole("row").slice(1).map((row) => (row as HTMLTableRowElement).cells[0].textContent);
    expect(figures()).toEqual(["6", "$3,150.00", "$4,940.00", "5"]);
    expect(zvids()).toHaveLength(6);

    await user.type(screen.getByPlaceholderText("Search by ZVID or item name..."), "samsung");
    expect(zvids()).toEqual(["ZV-2026-001235", "ZV-2026-001400"]);
    screen.getByRole("heading", { name: "Items (2)" });
    await user.type(screen.getByPlaceholderText("Search by ZVID or item name..."), "x");
    screen.getByText("No items found");
    screen.getByRole("heading", { name: "Items (0)" });
    expect(figures()).toEqual(["6", "$3,150.00", "$4,940.00", "5"]);

    await user.clear(screen.getByPlaceholderText("Search by ZVID or item name..."));
    await user.selectOptions(screen.getByRole("combobox", { name: "Pallet" }), "Mixed Electronics #042");
    expect(zvids()).toEqual(["ZV-2026-001234", "ZV-2026-001235"]);
    await user.selectOptions(screen.getByRole("combobox", { name: "Category" }), "GAMING");
    expect(zvids()).toEqual([]);

    await user.selectOptions(screen.getByRole("combobox", { name: "Category" }), "ALL");
    await user.click(screen.getAllByRole("link", { name: "View pallet Mixed Electronics #042" })[0]);
    expect(router.state.location.pathname).toBe("/pallets/1");
  });
});
