import { expectNoAxeViolations } from "./axe";
import { test, expect } from "./fixtures";
import { goTo, openScreen } from "./pages/navigation";
import { PalletsPage } from "./pages/pallets";
import { recordedFades, recordedGlide, recordFades, recordGlide } from "../probes";

const sampleNames = [
  "Mixed Electronics #042",
  "Premium Phones #015",
  "Gaming Lot #008",
  "Laptop Bundle #022",
  "TV Lot #003",
];
const yellow = "rgb(241, 196, 15)";

test("shows the spinner, then every pallet as a card with its values, badges and actions", async ({ page }) => {
  const screen = new PalletsPage(page);
  expect(await screen.openWatchingLoading()).toEqual(["spinner", "title"]);
  await expect(screen.cardTitles).toHaveText(sampleNames);

  const mixed = screen.card("1");
  await expect(mixed).toContainText("MIXED");
  await expect(mixed).toContainText("12 items");
  await expect(mixed).toContainText("Cost:$850.00");
  await expect(mixed).toContainText("Est. Value:$1,500.00");
  await expect(mixed).toContainText("Feb 9, 2026");
  await expect(mixed).toContainText("Building");
  await expect(mixed.getByRole("link", { name: "Build", exact: true })).toHaveAttribute("href", "/build/1");
  await expect(mixed.getByRole("link", { name: /^Mixed Electronics #042/ })).toHaveAttribute("href", "/pallets/1");

  await expect(screen.card("2")).toContainText("List Price:$3,800.00");
  await expect(screen.card("3")).toContainText("Sold For:$2,800.00");
  await expect(screen.card("4")).toContainText("Sold For:$5,500.00");
  await expect(screen.cards.getByText("List Price:")).toHaveCount(1);
  await expect(screen.cards.getByText("Sold For:")).toHaveCount(2);
  await expect(screen.cards.getByRole("link", { name: "Build", exact: true })).toHaveCount(1);
  await expect(screen.cards.getByRole("button", { name: "List" })).toHaveCount(1);
  await expect(screen.card("5").getByRole("button", { name: "List" })).toBeVisible();
});

test("a tile filters by its status and shows it selected; pressed again it clears", async ({ page }) => {
  const screen = await openScreen(page, "Pallets");
  const sold = screen.tile("Sold");
  await sold.click();
  await expect(screen.cardTitles).toHaveText(["Gaming Lot #008"]);
  await expect(sold).toHaveAttribute("aria-pressed", "true");
  await expect(sold).toHaveCSS("border-top-color", yellow);
  await expect(sold.locator('[data-slot="border-beam"]')).toHaveCount(1);
  await expect(screen.statusSelect).toHaveValue("SOLD");
  await expect(screen.tile("Listed")).toHaveAttribute("aria-pressed", "false");
  await expect(screen.tile("Listed").locator('[data-slot="border-beam"]')).toHaveCount(0);
  await sold.click();
  await expect(screen.cards).toHaveCount(5);
  await expect(screen.statusSelect).toHaveValue("ALL");
});

test("search and selects combine; the counts stay those of the whole list", async ({ page }) => {
  const screen = await openScreen(page, "Pallets");
  await screen.statusSelect.selectOption("LISTED");
  await expect(screen.tile("Listed")).toHaveAttribute("aria-pressed", "true");
  await screen.search.fill("pHoNeS");
  await expect(screen.cardTitles).toHaveText(["Premium Phones #015"]);
  await screen.categorySelect.selectOption("GAMING");
  await expect(page.getByText("No pallets found")).toBeVisible();
  await expect(screen.cards).toHaveCount(0);
  await expect(screen.tiles).toHaveText(["1 Building", "1 Complete", "1 Listed", "1 Sold", "1 Shipped"]);
  await page.getByRole("button", { name: "Create your first pallet" }).click();
  await expect(screen.createDialog).toBeVisible();
});

test("the card menu takes the pointer over a tilted card and stays open across the screen's paths", async ({ page }) => {
  const screen = await openScreen(page, "Pallets");
  await screen.search.fill("o");
  const card = screen.card("2");
  const box = (await card.boundingBox())!;
  // Near the top right corner the card tilts most and its raised layers lie closest under the menu.
  await page.mouse.move(box.x + box.width - 30, box.y + 40, { steps: 5 });
  await expect(card.locator('[data-slot="tilt-card"]')).not.toHaveCSS("transform", "none");

  const button = screen.menuButton("Premium Phones #015");
  await expect(button).toHaveAttribute("aria-expanded", "false");
  await button.click();
  await expect(button).toHaveAttribute("aria-expanded", "true");
  const menu = screen.menu("2");
  await expect(menu.getByRole("link")).toHaveText(["View", "Edit"]);
  await expect(menu.getByRole("button")).toHaveText(["Delete"]);

  await menu.getByRole("link", { name: "View" }).click();
  await expect(page).toHaveURL(/\/pallets\/2$/);
  await screen.menu("2").getByRole("link", { name: "Edit" }).click();
  await expect(page).toHaveURL(/\/pallets\/2\/edit$/);
  await expect(button).toHaveAttribute("aria-expanded", "true");
  await expect(screen.search).toHaveValue("o");

  await screen.menuButton("Mixed Electronics #042").click();
  await expect(button).toHaveAttribute("aria-expanded", "false");
  await expect(screen.menus).toHaveCount(1);
  await expect(screen.menu("1").getByRole("link")).toHaveText(["View", "Build", "Edit"]);
  await expect(screen.card("1").getByRole("link", { name: "Build", exact: true }).first()).toHaveAttribute(
    "href",
    "/build/1",
  );
});

test("the menu works from the keyboard", async ({ page }) => {
  const screen = await openScreen(page, "Pallets");
  const button = screen.menuButton("TV Lot #003");
  await button.focus();
  await page.keyboard.press("Enter");
  await expect(button).toHaveAttribute("aria-expanded", "true");
  await page.keyboard.press("Tab");
  await expect(screen.card("5").getByRole("link", { name: "View" })).toBeFocused();
});

test("create keeps the form on cancel, puts the pallet first and opens its build screen", async ({ page }) => {
  // Many steps, each waiting for a dialog or a card to come and go.
  test.slow();
  const screen = await openScreen(page, "Pallets");
  await screen.createButton.click();
  const dialog = screen.createDialog;
  const submit = dialog.getByRole("button", { name: "Create & Start Building" });
  await expect(submit).toBeDisabled();
  await expect(dialog.getByRole("combobox", { name: "Category" })).toHaveValue("MIXED");
  await dialog.getByRole("textbox", { name: "Pallet Name" }).fill(" ");
  await expect(submit).toBeEnabled();
  await dialog.getByRole("textbox", { name: "Pallet Name" }).fill("Audio Lot #001");
  await dialog.getByRole("combobox", { name: "Category" }).selectOption("AUDIO");
  await dialog.getByRole("textbox", { name: "Notes (optional)" }).fill("fragile");

  await dialog.getByRole("button", { name: "Cancel" }).click();
  await expect(dialog).toHaveCount(0);
  await screen.createButton.click();
  await expect(dialog.getByRole("textbox", { name: "Pallet Name" })).toHaveValue("Audio Lot #001");
  await dialog.getByRole("button", { name: "Close" }).click();
  await expect(dialog).toHaveCount(0);
  await screen.createButton.click();
  await page.mouse.click(5, 5);
  await expect(dialog).toHaveCount(0);
  await screen.createButton.click();
  await expect(dialog.getByRole("combobox", { name: "Category" })).toHaveValue("AUDIO");
  await expect(dialog.getByRole("textbox", { name: "Notes (optional)" })).toHaveValue("fragile");

  await submit.click();
  await expect(page).toHaveURL(/\/build\/6$/);
});

test("a pallet created after a deletion takes an id no pallet holds", async ({ page }) => {
  const screen = await openScreen(page, "Pallets");
  await screen.menuButton("Premium Phones #015").click();
  await screen.card("2").getByRole("button", { name: "Delete" }).click();
  await screen.deleteDialog.getByRole("button", { name: "Delete" }).click();
  await expect(screen.cards).toHaveCount(4);
  await screen.createButton.click();
  await screen.createDialog.getByRole("textbox", { name: "Pallet Name" }).fill("Next");
  await page.keyboard.press("Enter");
  await expect(page).toHaveURL(/\/build\/6$/);
});

test("delete names the pallet, removes its card with an exit while the others glide", async ({ page }) => {
  // Many steps, each waiting for a dialog or a card to come and go.
  test.slow();
  const screen = await openScreen(page, "Pallets");
  await screen.menuButton("Premium Phones #015").click();
  await screen.card("2").getByRole("button", { name: "Delete" }).click();
  await expect(screen.menuButton("Premium Phones #015")).toHaveAttribute("aria-expanded", "false");
  await expect(screen.deleteDialog).toContainText(
    "Are you sure you want to delete Premium Phones #015? This action cannot be undone.",
  );
  await screen.deleteDialog.getByRole("button", { name: "Cancel" }).click();
  await expect(screen.cards).toHaveCount(5);

  await screen.menuButton("Premium Phones #015").click();
  await screen.card("2").getByRole("button", { name: "Delete" }).click();
  await page.evaluate(recordFades, { selector: '[data-slot="pallet-card"][data-id="2"]' });
  // From the confirming click on, records frame by frame where the card after the leaving one stands,
  // until a second after the leaving card is gone.
  await page.evaluate(recordGlide, { leaving: '[data-slot="pallet-card"][data-id="2"]', follower: '[data-slot="pallet-card"][data-id="3"]' });
  await screen.deleteDialog.getByRole("button", { name: "Delete" }).click();
  const samples = await page.evaluate(recordedGlide);

  expect(await page.evaluate(recordedFades)).toContainEqual({ to: "0", duration: 300 });
  const [first, last] = [samples[0], samples.at(-1)!];
  expect(last.left).toBeLessThan(first.left);
  const between = samples.filter((frame) => frame.left < first.left - 1 && frame.left > last.left + 1);
  // A jump has no frame between; one frame is enough to show a glide on a busy machine.
  expect(between.length).toBeGreaterThan(0);

  await expect(screen.cardTitles).toHaveText(sampleNames.filter((name) => name !== "Premium Phones #015"));
  await expect(screen.tile("Listed")).toHaveText("0 Listed");
  await expect(screen.deleteDialog).toHaveCount(0);

  // Leaving the screen and coming back starts again from the sample set.
  await goTo(page, "Items");
  const again = await goTo(page, "Pallets");
  await expect(again.cards).toHaveCount(5);
});

test.describe("accessibility", () => {
  // An axe run over a whole page takes seconds of its own.
  test.slow();

  test("no axe violations with a menu open, nor with the create or the delete dialog open", async ({ page }) => {
    const screen = await openScreen(page, "Pallets");
    await screen.menuButton("Mixed Electronics #042").click();
    await expectNoAxeViolations(page);

    await screen.createButton.click();
    await expect(screen.createDialog).toBeVisible();
    await expectNoAxeViolations(page);
    await screen.createDialog.getByRole("button", { name: "Cancel" }).click();
    await expect(screen.createDialog).toHaveCount(0);

    await screen.card("1").getByRole("button", { name: "Delete" }).click();
    await expect(screen.deleteDialog).toBeVisible();
    await expectNoAxeViolations(page);
  });
});
