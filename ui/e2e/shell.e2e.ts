import { test, expect, type Page } from "./fixtures";
import { labels, screens } from "./pages/navigation";
import type { ScreenPage } from "./pages/ScreenPage";
import { columnWidth, focusInContent, focusRingCuts, markDocument, markElement, sameDocument, shownRendition } from "../probes";

const yellow = "rgb(241, 196, 15)";

// While the column is open the narrow-width panel also exists, hidden; so desktop queries stay inside
// the column (the model's column and navLink).
const width = (page: Page) => page.evaluate(columnWidth);

test.describe("navigation", () => {
  test("each entry is highlighted on its own path only", async ({ page, app }) => {
    for (const label of labels) {
      const { path } = screens[label];
      await app.visit(path);
      const active = page.locator('aside nav a[aria-current="page"]');
      await expect(active).toHaveCount(1);
      await expect(active).toHaveText(label);
      await expect(active).toHaveAttribute("href", path);
      await expect(active).toHaveCSS("background-color", yellow);
      await expect(active).toHaveCSS("color", "rgb(0, 0, 0)");
      const others = page.locator('aside nav a:not([aria-current="page"])');
      await expect(others).toHaveCount(6);
      for (const other of await others.all()) {
        await expect(other).toHaveCSS("color", "rgb(161, 161, 170)");
        await expect(other).not.toHaveCSS("background-color", yellow);
      }
    }
  });

  test("no entry is highlighted below a screen's own path", async ({ page, app }) => {
    for (const path of ["/pallets/1", "/build/6", "/pallets/3/edit", "/pallets/new"]) {
      await app.visit(path);
      await expect(page.locator("aside nav a")).toHaveCount(7);
      await expect(page.locator('aside nav a[aria-current="page"]')).toHaveCount(0);
      for (const link of await page.locator("aside nav a").all()) {
        await expect(link).not.toHaveCSS("background-color", yellow);
      }
    }
  });

  test("a link moves to its screen without reloading the document", async ({ page, app }) => {
    await app.visit("/");
    await page.evaluate(markDocument);
    await app.navLink("Sales").click();
    await expect(page).toHaveURL(/\/sales$/);
    await expect(app.navLink("Sales")).toHaveAttribute("aria-current", "page");
    expect(await page.evaluate(sameDocument)).toBe(true);
    await page.goBack();
    await expect(app.navLink("Dashboard")).toHaveAttribute("aria-current", "page");
  });
});

test.describe("screen lifetime", () => {
  // Marks the shown screen's element; the mark survives only while the same screen stays shown.
  async function markScreen(app: ScreenPage) {
    await expect(app.spinner).toHaveCount(0);
    await app.page.locator("main > *").first().evaluate(markElement);
  }
  const marked = (page: Page) => page.locator("main > [data-marked]");

  test("the Pallets screen stays across its paths and is replaced on leaving", async ({ page, app }) => {
    await app.visit("/pallets/3/edit");
    await markScreen(app);
    await app.navLink("Pallets").click();
    await expect(page).toHaveURL(/\/pallets$/);
    await expect(marked(page)).toHaveCount(1);
    await page.goBack();
    await expect(page).toHaveURL(/\/pallets\/3\/edit$/);
    await expect(marked(page)).toHaveCount(1);
    await app.navLink("Items").click();
    await expect(page).toHaveURL(/\/items$/);
    await expect(marked(page)).toHaveCount(0);
  });

  test("the Build Pallet screen stays between /build/6 and /build", async ({ page, app }) => {
    await app.visit("/build/6");
    await markScreen(app);
    await app.navLink("Build").click();
    await expect(page).toHaveURL(/\/build$/);
    await expect(marked(page)).toHaveCount(1);
    await app.navLink("Pallets").click();
    await expect(marked(page)).toHaveCount(0);
  });
});

test.describe("desktop column", () => {
  test("collapses to 70 px after start and widens with its labels under the pointer", async ({ page, app }) => {
    await app.visit("/items");
    const column = app.column;
    const label = page.locator("aside nav a span", { hasText: "Dashboard" });
    const name = page.locator("aside a[href='/'] > span").first();
    const user = page.locator("aside").getByText("Tolvane");

    await expect.poll(() => width(page)).toBe(70);
    await expect(label).toBeHidden();
    await expect(name).toBeHidden();
    await expect(user).toBeHidden();
    expect(await page.locator("main").evaluate((element) => element.getBoundingClientRect().left)).toBe(70);

    await column.hover();
    await expect.poll(() => width(page)).toBe(300);
    for (const text of [label, name, user]) {
      await expect(text).toBeVisible();
      await expect(text).toHaveCSS("opacity", "1");
    }
    expect(await page.locator("main").evaluate((element) => element.getBoundingClientRect().left)).toBe(300);

    await page.mouse.move(900, 400);
    await expect.poll(() => width(page)).toBe(70);
    await expect(label).toBeHidden();
    await expect(user).toBeHidden();
  });

  test("opens for the keyboard's focus, rings whole, and closes once focus and pointer have both left", async ({ page, app }) => {
    await app.visit("/items");
    await page.mouse.move(900, 400);
    await expect.poll(() => width(page)).toBe(70);
    const label = page.locator("aside nav a span", { hasText: "Dashboard" });
    const stayOpen = async () => {
      // Longer than the column's 0.3 s move.
      await page.waitForTimeout(600);
      expect(await width(page)).toBe(300);
    };

    await page.keyboard.press("Tab");
    await expect(page.locator("aside a").first()).toBeFocused();
    await expect.poll(() => width(page)).toBe(300);
    await expect(label).toBeVisible();
    await expect.poll(() => page.evaluate(focusRingCuts)).toEqual([]);
    for (const label of labels) {
      await page.keyboard.press("Tab");
      await expect(app.navLink(label)).toBeFocused();
      await expect.poll(() => page.evaluate(focusRingCuts)).toEqual([]);
    }
    expect(await width(page)).toBe(300);

    // Focus leaves with the pointer outside: the column closes.
    await page.keyboard.press("Tab");
    expect(await page.evaluate(focusInContent)).toBe(true);
    await expect.poll(() => width(page)).toBe(70);

    // Focus leaves with the pointer inside: it stays open until the pointer leaves too.
    await page.keyboard.press("Shift+Tab");
    await expect(app.navLink("Settings")).toBeFocused();
    await expect.poll(() => width(page)).toBe(300);
    await app.column.hover();
    await page.keyboard.press("Tab");
    await stayOpen();
    await page.mouse.move(900, 400);
    await expect.poll(() => width(page)).toBe(70);

    // The pointer leaves with focus inside: it stays open until focus leaves too.
    await page.keyboard.press("Shift+Tab");
    await app.column.hover();
    await page.mouse.move(900, 400);
    await stayOpen();
    await page.keyboard.press("Tab");
    await expect.poll(() => width(page)).toBe(70);
  });

  test("a link chosen with the pointer leaves the column to the pointer alone", async ({ page, app }) => {
    await app.visit("/items");
    await app.column.hover();
    await expect.poll(() => width(page)).toBe(300);
    await app.navLink("Sales").click();
    await expect(page).toHaveURL(/\/sales$/);
    await page.mouse.move(900, 400);
    await expect.poll(() => width(page)).toBe(70);
  });

  test("draws the sidebar and the document in the theme colours", async ({ page, app }) => {
    await app.visit("/");
    const body = page.locator("body");
    await expect(body).toHaveCSS("background-color", "rgb(10, 10, 10)");
    await expect(body).toHaveCSS("color", "rgb(250, 250, 250)");
    await expect(body).toHaveCSS("font-family", /^-apple-system, BlinkMacSystemFont/);
    const column = app.column;
    await expect(column).toHaveCSS("background-color", "rgb(20, 20, 20)");
    await expect(column).toHaveCSS("border-right", "1px solid rgb(39, 39, 42)");
    await expect(column).toHaveCSS("padding", "16px");
    await expect(page.locator("main")).toHaveCSS("padding", "32px");
    await expect(page.getByText("T", { exact: true })).toHaveCSS("color", yellow);
  });

});

// The logo is drawn at 32 px from the rendition made for the screen's scale, never from the whole picture.
for (const [scale, rendition] of [
  [1, "/logo-z-32.jpg"],
  [2, "/logo-z-64.jpg"],
] as const) {
  test.describe(`at device scale ${scale}`, () => {
    test.use({ deviceScaleFactor: scale });

    test(`shows the logo from ${rendition}, 32 px, cropped to its square with 6 px corners`, async ({ page, app }) => {
      await app.visit("/");
      const logo = page.locator("aside").getByAltText("ZelvaStack Logo");
      await expect.poll(() => logo.evaluate(shownRendition)).toBe(rendition);
      const box = await logo.boundingBox();
      expect([box?.width, box?.height]).toEqual([32, 32]);
      await expect(logo).toHaveCSS("object-fit", "cover");
      await expect(logo).toHaveCSS("border-radius", "6px");
      await expect(logo).toHaveCSS("flex-shrink", "0");
    });
  });
}

test.describe("below 768 px", () => {
  test.use({ viewport: { width: 767, height: 800 } });

  test("shows the bar and the title bar instead of the column", async ({ page, app }) => {
    await app.visit("/build/6");
    await expect(app.column).toBeHidden();
    const open = page.getByRole("button", { name: "Open menu" });
    await expect(open).toBeVisible();
    const bar = open.locator("xpath=../..");
    expect((await bar.boundingBox())?.height).toBe(40);
    await expect(bar).toHaveCSS("background-color", "rgb(20, 20, 20)");
    const title = page.locator("header");
    await expect(title).toHaveText("Build Pallet");
    await expect(title).toHaveCSS("background-color", "rgb(20, 20, 20)");
    await expect(page.locator("main")).toHaveCSS("padding", "16px");
  });

  test("titles each screen", async ({ page, app }) => {
    for (const [path, title] of [
      ["/", "Dashboard"],
      ["/pallets/1", "Pallets"],
      ["/build", "Build Pallet"],
      ["/items", "Items"],
      ["/settings", "Settings"],
    ]) {
      await app.visit(path);
      await expect(page.locator("header")).toHaveText(title);
    }
  });

  test("the menu panel opens on menu, stays open while navigating and closes only on x", async ({ page, app }) => {
    await app.visit("/");
    await page.getByRole("button", { name: "Open menu" }).click();
    const close = page.getByRole("button", { name: "Close menu" });
    await expect(close).toBeVisible();
    const panel = close.locator("xpath=..");
    await expect.poll(() => panel.boundingBox()).toEqual({ x: 0, y: 0, width: 767, height: 800 });
    await expect(panel).toHaveCSS("background-color", "rgb(20, 20, 20)");
    await expect(panel.getByText("Tolvane")).toBeVisible();

    await panel.getByRole("link", { name: "Reports" }).click();
    await expect(page).toHaveURL(/\/reports$/);
    await expect(page.locator("header")).toHaveText("Reports");
    await expect(panel.getByRole("link", { name: "Reports" })).toHaveAttribute("aria-current", "page");
    await panel.getByText("Tolvane").click();
    await expect(close).toBeVisible();

    await close.click();
    await expect(close).toHaveCount(0);
    await expect(page.getByRole("button", { name: "Open menu" })).toBeVisible();
  });

  test("from 768 px the column returns and the bar and title bar go", async ({ page, app }) => {
    await page.setViewportSize({ width: 768, height: 800 });
    await app.visit("/sales");
    await expect(app.column).toBeVisible();
    await expect(page.getByRole("button", { name: "Open menu" })).toBeHidden();
    await expect(page.locator("header")).toBeHidden();
  });
});

test("an unmatched path draws only the page background", async ({ page, app }) => {
  await app.visit("/no/such/screen");
  await expect(page.locator("body")).toHaveCSS("background-color", "rgb(10, 10, 10)");
  await expect(page.locator("#root")).toBeEmpty();
  await expect(page.locator("#root")).toHaveJSProperty("childElementCount", 0);
});
