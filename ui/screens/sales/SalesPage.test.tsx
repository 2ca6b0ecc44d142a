import { within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../testing";

describe("Sales flow", () => {
  withFakeTimersAndQuietConsole();

  it("records a sale to a customer added on the way, then marks it paid and shipped", async () => {
    const { screen, user, advance } = renderScreen("/sales");
    screen.getByRole("status", { name: "Loading" });
    await advance(500);
    const main = within(screen.getByRole("main"));
    expect(screen.getAllByRole("tab").map((tab) => tab.textContent)).toEqual([
      "All Sales",
      "Pending (0)",
      "Awaiting Shipment (1)",
      "Shipped (1)",
    ]);

    await user.click(main.getByRole("button", { name: "Record Sale" }));
    const record = within(screen.getByRole("dialog", { name: "Record Sale" }));
    await user.selectOptions(record.getByRole("combobox", { name: "Pallet" }), "5");
    await user.click(record.getByRole("button", { name: "Add customer" }));
    const add = within(screen.getByRole("dialog", { name: "Add Customer" }));
    await user.type(add.getByRole("textbox", { name: "Name" }), "Nora Quint");
    await user.click(add.getByRole("button", { name: "Add Customer" }));
    await advance(1000);

    expect(screen.queryByRole("dialog", { name: "Add Customer" })).toBeNull();
    expect(record.getByRole("combobox", { name: "Customer" })).toHaveProperty("value", "4");
    const price = record.getByRole("spinbutton", { name: "Sale Price" });
    expect(price).toHaveProperty("value", "7500");
    await user.clear(price);
    await user.type(price, "2799.05");
    expect(price).toHaveProperty("value", "2799.05");
    await user.click(record.getByRole("button", { name: "Record Sale" }));
    await advance(1000);

    const row = () => within(screen.getAllByRole("row")[1]);
    row().getByText("TV Lot #003");
    row().getByText("Nora Quint");
    row().getByText("$2,799.05");
    await user.click(row().getByRole("button", { name: "Mark as Paid" }));
    // The ship button takes the place, and the focus, of the button that went.
    expect(document.activeElement).toBe(row().getByRole("button", { name: "Mark as Shipped" }));
    await user.click(row().getByRole("button", { name: "Mark as Shipped" }));
    const ship = within(screen.getByRole("dialog", { name: "Mark as Shipped" }));
    expect(ship.getByText(/as shipped to/).textContent).toBe("Mark TV Lot #003 as shipped to Nora Quint?");
    await user.type(ship.getByRole("textbox", { name: "Tracking Number (optional)" }), "TRK-7");
    await user.click(ship.getByRole("button", { name: "Mark Shipped" }));
    await advance(1000);

    row().getByText("TRK-7");
    expect(row().queryAllByRole("button")).toEqual([]);
    expect(document.activeElement).toBe(row().getByRole("link", { name: "View Pallet" }));
    expect(screen.getAllByRole("tab").map((tab) => tab.textContent)).toEqual([
      "All Sales",
      "Pending (0)",
      "Awaiting Shipment (1)",
      "Shipped (2)",
    ]);
  }, 60_000);
});
