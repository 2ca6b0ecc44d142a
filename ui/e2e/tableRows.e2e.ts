import { test, expect, type Page } from "./fixtures";
import { openScreen, type ScreenLabel } from "./pages/navigation";

/** The row's background once the pointer has rested on its first cell past the 150 ms tint. */
async function backgroundUnderPointer(page: Page, row: ReturnType<Page["locator"]>): Promise<string> {
  await row.locator("td").first().hover();
  await page.waitForTimeout(400);
  return row.evaluate((element) => getComputedStyle(element).backgroundColor);
}

// The list rows of these screens are plain rows with their divider; only the kit's own TableRow tints.
const lists: ScreenLabel[] = ["Items", "Build", "Sales"];

test.describe("hover on table rows", () => {
  for (const label of lists) {
    test(`${label}: a list row keeps a transparent background under the pointer`, async ({ page }) => {
      await openScreen(page, label);
      expect(await backgroundUnderPointer(page, page.locator("main tbody tr").first())).toBe("rgba(0, 0, 0, 0)");
    });
  }

  test("the kit's TableRow tints to bg-tertiary at 50 % under the pointer", async ({ page, openGallery }) => {
    await openGallery("/table");
    // The engine names the mixed colour in its own space; the tint is the half-opaque one.
    expect(await backgroundUnderPointer(page, page.locator("tbody tr").first())).toMatch(/(\/ 0\.5|, 0\.5)\)$/);
  });
});
