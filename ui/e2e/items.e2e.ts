import { expectNoAxeViolations } from "./axe";
import { test, expect } from "./fixtures";
import { ItemsPage } from "./pages/items";
import { PalletsPage } from "./pages/pallets";
import { recordedFades, recordFades } from "../probes";

const allZvids = [
  "ZV-2026-001234",
  "ZV-2026-001235",
  "ZV-2026-001240",
  "ZV-2026-001300",
  "ZV-2026-001350",
  "ZV-2026-001400",
];
const figures = { "Total Items": "6", "Total Cost": "$3,150.00", "Est. Value": "$4,940.00", "Across Pallets": "5" };

test("shows the spinner, then the figures, the pallet choices and one row per unit", async ({ page }) => {
  const screen = new ItemsPage(page);
  expect(await screen.openWatchingLoading()).toEqual(["spinner", "title"]);
  for (const [label, value] of Object.entries(figures)) await expect(screen.figure(label)).toHaveText(value);
  await expect(screen.palletSelect.locator("option")).toHaveText([
    "All Pallets",
    "Mixed Electronics #042",
    "Premium Phones #015",
    "Gaming Lot #008",
    "Laptop Bundle #022",
    "TV Lot #003",
  ]);
  await expect(screen.listTitle).toHaveText("Items (6)");
  expect(await screen.zvids()).toEqual(allZvids);

  const first = screen.rows.first();
  await expect(first.locator("td")).toHaveText([
    "ZV-2026-001234",
    "iPhone 13 Pro - 256GB - Graphite",
    "PHONES",
    "B",
    "$250.00",
    "$450.00",
    "Mixed Electronics #042",
    "Building",
    "",
  ]);
  await expect(first.getByRole("link", { name: "Mixed Electronics #042", exact: true })).toHaveAttribute(
    "href",
    "/pallets/1",
  );
  const eye = screen.rows.nth(5).getByRole("link", { name: "View pallet TV Lot #003" });
  await expect(eye).toHaveAttribute("href", "/pallets/5");
  await eye.click();
  await expect(page).toHaveURL(/\/pallets\/5$/);
  await expect(new PalletsPage(page).heading).toBeVisible();
});

test("search, category and pallet filters narrow the rows while the figures stay", async ({ page }) => {
  const screen = new ItemsPage(page);
  await screen.open();

  await screen.search.fill("SAMSUNG");
  expect(await screen.zvids()).toEqual(["ZV-2026-001235", "ZV-2026-001400"]);
  await expect(screen.listTitle).toHaveText("Items (2)");
  await screen.search.fill("001");
  await expect(screen.rows).toHaveCount(6);
  await screen.search.fill("no such unit");
  await expect(screen.empty).toBeVisible();
  await expect(screen.rows).toHaveCount(0);
  await expect(screen.listTitle).toHaveText("Items (0)");
  for (const [label, value] of Object.entries(figures)) await expect(screen.figure(label)).toHaveText(value);
  await screen.search.fill("");

  await screen.categorySelect.selectOption("PHONES");
  expect(await screen.zvids()).toEqual(allZvids.slice(0, 3));
  await screen.categorySelect.selectOption("MIXED");
  await expect(screen.empty).toBeVisible();
  await screen.categorySelect.selectOption("ALL");
  await screen.palletSelect.selectOption({ label: "Mixed Electronics #042" });
  expect(await screen.zvids()).toEqual(allZvids.slice(0, 2));
  await screen.categorySelect.selectOption("GAMING");
  await expect(screen.empty).toBeVisible();
  await expect(screen.listTitle).toHaveText("Items (0)");
});

test("a row that passes again fades in; one that stops passing goes at once", async ({ page }) => {
  const screen = new ItemsPage(page);
  await screen.open();
  await screen.search.fill("samsung");
  await expect(screen.rows).toHaveCount(2);
  await page.evaluate(recordFades, { selector: "tbody tr", text: "001234" });
  await screen.search.fill("");
  await expect(screen.rows.filter({ hasText: "001234" })).toHaveCSS("opacity", "1");
  expect(await page.evaluate(recordedFades)).toEqual([{ to: "1", duration: 300 }]);
  await screen.search.fill("iphone 13");
  // Read once, without waiting: a leaving row would still be there.
  expect(await screen.rows.count()).toBe(1);
});

test("no axe violations with every row shown, nor with none", async ({ page }) => {
  test.slow();
  const screen = new ItemsPage(page);
  await screen.open();
  await expectNoAxeViolations(page);
  await screen.search.fill("no such unit");
  await expect(screen.empty).toBeVisible();
  await expectNoAxeViolations(page);
});
