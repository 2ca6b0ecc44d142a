import { test, expect } from "./fixtures";
import { DashboardPage } from "./pages/dashboard";

test.describe("dashboard", () => {
  // Generous: the machines that run these are often busy.
  test.describe.configure({ timeout: 60_000 });

  test("shows the spinner, then the headline figures with the beam on Total Pallets alone", async ({ page }) => {
    const dashboard = new DashboardPage(page);
    expect(await dashboard.openWatchingLoading()).toEqual(["spinner", "title"]);
    await expect(dashboard.spinner).toHaveCount(0);
    await expect(page.getByText("Overview of your pallet operations")).toBeVisible();

    const cards: [string, string, string][] = [
      ["Total Pallets", "47", "423 items across all pallets"],
      ["Total Cost Value", "$28,500.00", "Investment in inventory"],
      ["Estimated Value", "$52,000.00", "$23,500.00 potential profit"],
      ["Total Sales", "$38,000.00", "22 pallets sold"],
    ];
    for (const [title, value, subtitle] of cards) {
      const card = dashboard.figureCard(title);
      await expect(card).toContainText(title);
      await expect(card.locator('[data-slot="figure-value"]')).toHaveText(value);
      await expect(card).toContainText(subtitle);
      await expect(card.locator('[data-slot="border-beam"]')).toHaveCount(title === "Total Pallets" ? 1 : 0);
    }
    await expect(page.locator('[data-slot="border-beam"] > .animate-border-beam')).toHaveCSS(
      "animation-name",
      "border-beam",
    );
  });

  test("lists the statuses with their glyphs and colours, the recent pallets and eight category tiles", async ({ page }) => {
    const dashboard = new DashboardPage(page);
    await dashboard.open();

    const statuses: [string, string, string, string][] = [
      ["Building", "5", "hammer", "rgb(67, 150, 253)"],
      ["Complete", "8", "circle-check-big", "rgb(2, 219, 168)"],
      ["Listed", "12", "tag", "rgb(168, 85, 247)"],
      ["Sold", "15", "dollar-sign", "rgb(241, 196, 15)"],
      ["Shipped", "7", "truck", "rgb(34, 197, 94)"],
    ];
    await expect(dashboard.statusRows).toHaveCount(5);
    for (const [i, [name, count, glyph, color]] of statuses.entries()) {
      const row = dashboard.statusRows.nth(i);
      await expect(row).toHaveText(`${name}${count}`);
      const icon = row.locator(`svg[data-slot="glyph"][data-id="${glyph}"]`);
      await expect(icon).toHaveCSS("color", color);
      // The glyph box: the same colour at alpha 32/255.
      const box = await icon.locator("..").evaluate((element) => getComputedStyle(element).backgroundColor);
      const alpha = Number(/[\d.]+(?=\)$)/.exec(box)?.[0]);
      expect(Math.round(alpha * 255)).toBe(32);
    }

    await expect(dashboard.recentRows).toHaveCount(4);
    const first = dashboard.recentRows.first();
    await expect(first).toContainText("MIXED");
    await expect(first).toContainText("12 items");
    await expect(first).toContainText("$1,500.00");
    await expect(first).toContainText("Feb 9, 2026");
    await expect(first).toContainText("Building");
    const names = dashboard.recentRows.getByRole("link");
    await expect(names).toHaveText(["Mixed Electronics #042", "Premium Phones #015", "Gaming Lot #008", "Laptop Bundle #022"]);
    for (const [i, id] of ["1", "2", "3", "4"].entries()) {
      await expect(names.nth(i)).toHaveAttribute("href", `/pallets/${id}`);
    }
    await expect(page.getByRole("link", { name: "View all" })).toHaveAttribute("href", "/pallets");

    await expect(dashboard.categoryTiles).toHaveText([
      "15MIXED",
      "10PHONES",
      "8LAPTOPS",
      "6GAMING",
      "4TVS",
      "2APPLIANCES",
      "1AUDIO",
      "1TABLETS",
    ]);
    // Eight tiles in one row at this width.
    const tops = await dashboard.categoryTiles.evaluateAll((tiles) => tiles.map((tile) => tile.getBoundingClientRect().top));
    expect(new Set(tops).size).toBe(1);
  });

  test("New Pallet, reached from the keyboard, opens the pallet list without a dialog", async ({ page }) => {
    const dashboard = new DashboardPage(page);
    await dashboard.open();
    await expect(dashboard.newPallet).toHaveAttribute("href", "/pallets/new");
    await dashboard.newPallet.focus();
    await page.keyboard.press("Enter");
    await expect(page).toHaveURL(/\/pallets\/new$/);
    await expect(page.getByRole("dialog")).toHaveCount(0);
  });
});
