import { within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../testing";

/** The text that describes an element. */
function description(element: Element | null) {
  const id = element?.getAttribute("aria-describedby");
  return id ? document.getElementById(id)?.textContent : null;
}

/** Whether a field is marked invalid, and the text that describes it. */
function described(field: HTMLElement) {
  return { invalid: field.getAttribute("aria-invalid"), description: description(field) };
}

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
    const price = record.getByRole("textbox", { name: "Sale Price" });
    const submit = record.getByRole("button", { name: "Record Sale" });
    expect(price).toHaveProperty("value", "7500");
    expect(price.getAttribute("inputmode")).toBe("decimal");
    expect(described(price)).toEqual({ invalid: "false", description: null });
    for (const [typed, description] of [
      ["1,20", "Enter an amount in dollars, such as 1,200.50"],
      ["-5", "Enter a price above $0.00"],
    ]) {
      await user.clear(price);
      await user.type(price, typed);
      expect(described(price)).toEqual({ invalid: "true", description });
      expect(submit.getAttribute("aria-disabled")).toBe("true");
    }
    await user.clear(price);
    await user.type(price, "$850.50");
    expect(price).toHaveProperty("value", "$850.50");
    expect(described(price)).toEqual({ invalid: "false", description: null });
    await user.click(submit);
    await advance(1000);
    const row = () => within(screen.getAllByRole("row")[1]);

    // Sold below the pallet's $4,200.00 cost: a loss on the row, and in the figures.
    const loss = row().getByText("-$3,349.50 profit");
    expect(loss.classList).toContain("text-accent-red");
    const profit = main.getByText("-$49.50");
    expect(profit.previousElementSibling?.textContent).toBe("Profit");
    expect(profit.classList).toContain("text-accent-red");
    expect(main.getByText("+$1,300.00 profit").classList).toContain("text-accent-green");

    row().getByText("TV Lot #003");
    row().getByText("Nora Quint");
    row().getByText("$850.50");
    await user.click(row().getByRole("button", { name: "Mark as Paid" }));
    // The ship button takes the place, and the focus, of the button that went, and says what was done.
    expect(document.activeElement).toBe(row().getByRole("button", { name: "Mark as Shipped" }));
    expect(description(document.activeElement)).toBe("TV Lot #003 marked paid, ready to ship");
    expect(description(within(screen.getAllByRole("row")[2]).getByRole("link", { name: "View Pallet" }))).toBeNull();
    await user.click(row().getByRole("button", { name: "Mark as Shipped" }));
    const ship = within(screen.getByRole("dialog", { name: "Mark as Shipped" }));
    expect(ship.getByText(/as shipped to/).textContent).toBe("Mark TV Lot #003 as shipped to Nora Quint?");
    const tracking = ship.getByRole("textbox", { name: "Tracking Number (optional)" });
    const markShipped = ship.getByRole("button", { name: "Mark Shipped" });
    await user.type(tracking, "  ");
    expect(markShipped).toHaveProperty("disabled", true);
    // A tab pasted into the field becomes a space where it stands; the caret stays after it.
    await user.paste("TRK\t7 ");
    expect(tracking).toHaveProperty("value", "  TRK 7 ");
    await user.type(tracking, "X");
    expect(tracking).toHaveProperty("value", "  TRK 7 X");
    expect(markShipped).toHaveProperty("disabled", false);
    await user.click(markShipped);
    await advance(1000);

    expect(row().getByText(/TRK/).textContent).toBe("TRK 7 X");
    expect(row().queryAllByRole("button")).toEqual([]);
    expect(document.activeElement).toBe(row().getByRole("link", { name: "View Pallet" }));
    expect(description(document.activeElement)).toBe("TV Lot #003 marked shipped");
    expect(screen.getAllByRole("tab").map((tab) => tab.textContent)).toEqual([
      "All Sales",
      "Pending (0)",
      "Awaiting Shipment (1)",
      "Shipped (2)",
    ]);
  }, 60_000);
});
