import { expectNoAxeViolations } from "./axe";
import { test, expect } from "./fixtures";
import { labels, openScreen, screens } from "./pages/navigation";
import { ScreenPage } from "./pages/ScreenPage";

test.describe("accessibility", () => {
  // An axe run over a whole page takes seconds of its own.
  test.slow();

  for (const label of labels) {
    test(`${screens[label].path} has no axe violations once loaded`, async ({ page }) => {
      const screen = await openScreen(page, label);
      await expect(screen.main).toHaveCount(1);
      await expectNoAxeViolations(page);
    });
  }

  test("every navigation link is named by its label, collapsed and expanded", async ({ page }) => {
    const screen = new ScreenPage(page);
    await screen.open("/");
    // Collapsed: the labels have left the layout once the column has narrowed.
    await expect(screen.column).toHaveCSS("width", "70px");
    await expect(screen.navLink("Pallets").locator("span")).toBeHidden();
    for (const label of labels) await expect(screen.navLink(label)).toHaveCount(1);
    await expectNoAxeViolations(page);

    await screen.column.hover();
    await expect(screen.column).toHaveCSS("width", "300px");
    for (const label of labels) await expect(screen.navLink(label)).toHaveCount(1);
    await expectNoAxeViolations(page);
  });

  test("the narrow-width menu has no axe violations while open", async ({ page }) => {
    await page.setViewportSize({ width: 600, height: 800 });
    const screen = new ScreenPage(page);
    await screen.open("/");
    await page.getByRole("button", { name: "Open menu" }).click();
    await expect(page.getByRole("button", { name: "Close menu" })).toBeVisible();
    await expectNoAxeViolations(page);
  });
});
