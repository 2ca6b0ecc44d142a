import { expectNoAxeViolations } from "./axe";
import { test, expect } from "./fixtures";
import { BuildPage } from "./pages/build";
import { goTo } from "./pages/navigation";
import { recordedFades, recordedStates, recordFades, recordLooks } from "../probes";

test.describe("build pallet", () => {
  test.describe.configure({ timeout: 60_000 });

  test("scans a unit on from the keyboard alone and keeps the totals in step", async ({ page }) => {
    const build = new BuildPage(page);
    await build.open();
    await build.expectTotals({ items: "3", cost: "$450.00", value: "$850.00", profit: "$400.00" });

    await build.field.pressSequentially("zv-2026-009999");
    await page.evaluate(recordLooks, "Search");
    await build.field.press("Enter");
    await expect(build.foundBox).toBeVisible();
    // The lookup shows on the button while it runs, and the button comes back once it has answered.
    expect(await page.evaluate(recordedStates)).toEqual([
      { text: "Search", disabled: false },
      { text: "Searching...", disabled: true },
      { text: "Search", disabled: false },
    ]);
    await expect(page.getByText("ZV-2026-009999", { exact: true })).toBeVisible();
    await expect(page.getByText("MacBook Air M2 - 256GB", { exact: true })).toBeVisible();
    await build.expectStatus("Item found: MacBook Air M2 - 256GB, press Enter to add");

    await build.field.press("Enter");
    await expect(build.field).toBeFocused();
    await expect(build.field).toHaveValue("");
    await expect(build.foundBox).toBeHidden();
    await expect(build.rows).toHaveCount(4);
    await expect(build.rows.first()).toContainText("ZV-2026-009999");
    await expect(build.rows.first()).toContainText("$950.00");
    await expect(build.itemsTitle).toHaveText("Items on Pallet (4)");
    await expect(page.getByText("4 items", { exact: true })).toBeVisible();
    await build.expectStatus("Added MacBook Air M2 - 256GB. 4 items on pallet");
    await build.expectTotals({ items: "4", cost: "$1,100.00", value: "$1,800.00", profit: "$700.00" });

    // The same unit again is a duplicate; a text of spaces does nothing at all.
    await build.field.pressSequentially("ZV-2026-009999");
    await build.field.press("Enter");
    await expect(build.alert).toHaveText("This item is already on this pallet");
    await build.field.fill("   ");
    await expect(build.searchButton).toBeEnabled();
    await build.field.press("Enter");
    await build.searchButton.click();
    // A lookup would show at once on the button and answer 300 ms later: neither happens.
    expect(await build.searchButton.textContent()).toBe("Search");
    await page.waitForTimeout(400);
    await expect(build.alert).toHaveCount(0);
    await expect(build.foundBox).toHaveCount(0);
  });

  test("a code with spaces at its ends is placed once, under its trimmed upper-case ZVID", async ({ page }) => {
    const build = new BuildPage(page);
    await build.open();
    await build.scanAndAdd("  zv-2026-001293  ");
    await expect(build.rows.first().locator("td").first()).toHaveText("ZV-2026-001293");
    await build.field.pressSequentially("zv-2026-001293");
    await build.field.press("Enter");
    await expect(build.alert).toHaveText("This item is already on this pallet");
    await expect(build.rows).toHaveCount(4);
    await build.expectTotals({ items: "4", cost: "$1,100.00", value: "$1,800.00", profit: "$700.00" });
  });

  test("reports an identifier it does not know, and dismissing gives the field back", async ({ page }) => {
    const build = new BuildPage(page);
    await build.open();
    await build.field.pressSequentially("12345");
    await build.searchButton.click();
    await expect(build.alert).toHaveText("Item not found. Please check the ZVID.");

    await build.field.fill("zv-2026-000777");
    await expect(build.alert).toBeHidden();
    await build.searchButton.click();
    await page.getByRole("button", { name: "Dismiss" }).click();
    await expect(build.foundBox).toBeHidden();
    await expect(build.field).toBeFocused();
    await expect(build.field).toHaveValue("");
  });

  test("removes a unit through its dialog", async ({ page }) => {
    const build = new BuildPage(page);
    await build.open();
    const trash = page.getByRole("button", { name: "Remove Samsung Galaxy S22 Ultra" });
    const dialog = build.dialog("Remove Item");

    await trash.focus();
    await page.keyboard.press("Enter");
    await expect(dialog).toContainText("Are you sure you want to remove Samsung Galaxy S22 Ultra from this pallet?");
    await dialog.getByRole("button", { name: "Cancel" }).click();
    await expect(dialog).toBeHidden();
    await expect(build.rows).toHaveCount(3);

    await trash.click();
    await dialog.getByRole("button", { name: "Remove", exact: true }).click();
    await expect(dialog).toBeHidden();
    await expect(build.rows).toHaveCount(2);
    await expect(trash).toHaveCount(0);
    await expect(build.field).toBeFocused();
    await expect(build.itemsTitle).toHaveText("Items on Pallet (2)");
    await build.expectTotals({ items: "2", cost: "$300.00", value: "$530.00", profit: "$230.00" });
  });

  test("the last unit removed fades out before the empty state shows", async ({ page }) => {
    const build = new BuildPage(page);
    await build.open();
    const dialog = build.dialog("Remove Item");
    const remove = async (title: string) => {
      await page.getByRole("button", { name: `Remove ${title}` }).click();
      await dialog.getByRole("button", { name: "Remove", exact: true }).click();
      await expect(dialog).toHaveCount(0);
    };
    await remove("Samsung Galaxy S22 Ultra");
    await remove("Apple Watch Series 7");
    await expect(build.rows).toHaveCount(1);

    await page.evaluate(recordFades, { selector: "tbody tr", text: "ZV-2026-001234" });
    await remove("iPhone 13 Pro - 256GB - Graphite");
    await expect(page.getByText("No items added yet")).toBeVisible();
    expect(await page.evaluate(recordedFades)).toEqual([{ to: "0", duration: 300 }]);
    await expect(page.getByRole("button", { name: "Mark Complete" })).toHaveCount(0);
    await build.expectTotals({ items: "0", cost: "$0.00", value: "$0.00", profit: "$0.00" });
  });

  test("the found box fades in and out, and the row of the unit placed fades in", async ({ page }) => {
    const build = new BuildPage(page);
    await build.open();
    await page.evaluate(recordFades, { selector: "div", text: "Item Found" });
    await build.field.pressSequentially("ZV-2026-000777");
    await build.field.press("Enter");
    await expect(build.foundBox).toBeVisible();
    await expect.poll(() => page.evaluate(recordedFades)).toEqual([{ to: "1", duration: 300 }]);

    await page.evaluate(recordFades, { selector: "tbody tr, div", text: "000777" });
    await build.field.press("Enter");
    await expect(build.foundBox).toHaveCount(0);
    expect(await page.evaluate(recordedFades)).toEqual(
      expect.arrayContaining([
        { to: "0", duration: 300 },
        { to: "1", duration: 300 },
      ]),
    );
  });

  test("the summary draws Potential Profit bold, and its notes straight under the last line", async ({ page }) => {
    const build = new BuildPage(page);
    await build.open();
    await expect(build.figure("Potential Profit")).toHaveCSS("font-weight", "700");
    await expect(build.figure("Est. Value")).toHaveCSS("font-weight", "500");
    const last = (await build.summary.locator("dl > div").last().boundingBox())!;
    const notes = (await build.summary.getByText("Notes:").locator("..").boundingBox())!;
    expect(notes.y).toBe(last.y + last.height);
    await expect(page.getByText("Notes:").locator("..")).toHaveCSS("border-top-width", "1px");
  });

  test("completes the pallet and opens it in the pallets list", async ({ page }) => {
    const build = new BuildPage(page);
    await build.open("/build/1");
    await page.getByRole("button", { name: "Mark Complete" }).click();
    const dialog = build.dialog("Complete Pallet");
    await expect(dialog).toContainText("Are you sure you want to mark Mixed Electronics #042 as complete?");
    await expect(dialog.locator("dl > div")).toHaveText(["Items:3", "Total Cost:$450.00", "Est. Value:$850.00"]);
    await dialog.getByRole("button", { name: "Complete Pallet" }).click();
    await expect(page).toHaveURL(/\/pallets\/1$/);
  });

  test("a new pallet in the path keeps the screen and sets the samples again", async ({ page }) => {
    const build = new BuildPage(page);
    await build.open("/build/6");
    await build.scanAndAdd("zv-2026-000100");
    await expect(build.rows).toHaveCount(4);
    await build.field.pressSequentially("zv-kept");

    await goTo(page, "Build");
    await expect(page).toHaveURL(/\/build$/);
    await expect(build.field).toBeFocused();
    await expect(build.spinner).toHaveCount(0);
    await expect(build.rows).toHaveCount(3);
    await expect(build.field).toHaveValue("zv-kept");
    await build.expectTotals({ items: "3", cost: "$450.00", value: "$850.00", profit: "$400.00" });
  });

  test("has no axe violations with a found unit, and with each dialog open", async ({ page }) => {
    test.slow();
    const build = new BuildPage(page);
    await build.open();
    await build.field.pressSequentially("zv-2026-009999");
    await build.field.press("Enter");
    await expect(build.foundBox).toBeVisible();
    await expectNoAxeViolations(page);

    for (const [opener, title] of [
      ["Mark Complete", "Complete Pallet"],
      ["Remove Samsung Galaxy S22 Ultra", "Remove Item"],
    ]) {
      await page.getByRole("button", { name: opener }).click();
      const dialog = build.dialog(title);
      await expect(dialog).toBeVisible();
      await expectNoAxeViolations(page);
      await dialog.getByRole("button", { name: "Cancel" }).click();
      await expect(dialog).toHaveCount(0);
    }
  });
});
