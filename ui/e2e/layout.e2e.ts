import { test, expect } from "./fixtures";
import { measureLayout, settleLayout } from "./layout";
import { ScreenPage } from "./pages/ScreenPage";

const screens = ["/", "/pallets", "/build", "/items", "/sales", "/reports", "/settings"];
const sizes = [
  { width: 900, height: 600 },
  { width: 1024, height: 700 },
  { width: 1280, height: 800 },
  { width: 1920, height: 1080 },
];

// One load per screen: the window then takes every size, each with the column closed and open.
test.describe("layout sweep", () => {
  test.slow();

  for (const path of screens) {
    test(`${path} holds from 900 × 600 to 1920 × 1080, column closed and open`, async ({ page }) => {
      const screen = new ScreenPage(page);
      await page.setViewportSize(sizes[0]);
      await screen.open(path);
      const faults: string[] = [];
      const measure = async (where: string, width: string) => {
        await settleLayout(page);
        await expect(screen.column).toHaveCSS("width", width);
        for (const fault of await measureLayout(page)) faults.push(`${where}: ${fault}`);
      };
      for (const size of sizes) {
        await page.setViewportSize(size);
        // The pointer rests in the content area's padding, away from the column and every card.
        await page.mouse.move(size.width - 4, 4);
        await measure(`${size.width} × ${size.height}, closed`, "70px");
        await screen.column.hover({ position: { x: 35, y: size.height - 40 } });
        await measure(`${size.width} × ${size.height}, open`, "300px");
      }
      expect(faults).toEqual([]);
    });
  }
});
