import { test, expect, type Page } from "./fixtures";
import { ScreenPage } from "./pages/ScreenPage";
import { columnWidth, focusRingCuts, markDocument, sameDocument } from "../probes";

const yellow = "rgb(241, 196, 15)";

// While the column is open the narrow-width panel also exists, hidden; so desktop queries stay inside the column.
const desktopColumn = (page: Page) => new ScreenPage(page).column;
const navLink = (page: Page, label: string) => new ScreenPage(page).navLink(label);
const width = (page: Page) => page.evaluate(columnWidth);

test.describe("navigation", () => {
  test("each entry is highlighted on its own path only", async ({ page, openApp }) => {
    for (const [path, label] of [
      ["/", "Dashboard"],
      ["/pallets", "Pallets"],
      ["/build", "Build"],
      ["/items", "Items"],
      ["/sales", "Sales"],
      ["/reports", "Reports"],
      ["/settings", "Settings"],
    ]) {
      await openApp(path);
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

  test("no entry is highlighted below a screen's own path", async ({ page, openApp }) => {
    for (const path of ["/pallets/1", "/build/6", "/pallets/3/edit", "/pallets/new"]) {
      await openApp(path);
      await expect(page.locator("aside nav a")).toHaveCount(7);
      await expect(page.locator('aside nav a[aria-current="page"]')).toHaveCount(0);
      for (const link of await page.locator("aside nav a").all()) {
        await expect(link).not.toHaveCSS("background-color", yellow);
      }
    }
  });

  test("a link moves to its screen without reloading the document", async ({ page, openApp }) => {
    await openApp("/");
    await page.evaluate(markDocument);
    await navLink(page, "Sales").click();
    await expect(page).toHaveURL(/\/sales$/);
    await expect(navLink(page, "Sales")).toHaveAttribute("aria-current", "page");
    expect(await page.evaluate(sameDocument)).toBe(true);
    await page.goBack();
    await expect(navLink(page, "Dashboard")).toHaveAttribute("aria-current", "page");
  });
});

test.describe("screen lifetime", () => {
  // Marks the shown screen's element; the mark survives only while the same screen stays shown.
  async function markScreen(page: Page) {
    await expect(new ScreenPage(page).spinner).toHaveCount(0);
    await page.locator("main > *").first().evaluate((element) => element.setAttribute("data-marked", ""));
  }
  const marked = (page: Page) => page.locator("main > [data-marked]");

  test("the Pallets screen stays across its paths and is replaced on leaving", async ({ page, openApp }) => {
    await openApp("/pallets/3/edit");
    await markScreen(page);
    await navLink(page, "Pallets").click();
    await expect(page).toHaveURL(/\/pallets$/);
    await expect(marked(page)).toHaveCount(1);
    await page.goBack();
    await expect(page).toHaveURL(/\/pallets\/3\/edit$/);
    await expect(marked(page)).toHaveCount(1);
    await navLink(page, "Items").click();
    await expect(page).toHaveURL(/\/items$/);
    await expect(marked(page)).toHaveCount(0);
  });

  test("the Build Pallet screen stays between /build/6 and /build", async ({ page, openApp }) => {
    await openApp("/build/6");
    await markScreen(page);
    await navLink(page, "Build").click();
    await expect(page).toHaveURL(/\/build$/);
    await expect(marked(page)).toHaveCount(1);
    await navLink(page, "Pallets").click();
    await expect(marked(page)).toHaveCount(0);
  });
});

test.describe("desktop column", () => {
  test("collapses to 70 px after start and widens with its labels under the pointer", async ({ page, openApp }) => {
    await openApp("/items");
    const column = desktopColumn(page);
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

  test("opens for the keyboard's focus, rings whole, and closes once focus and pointer have both left", async ({ page, openApp }) => {
    await openApp("/items");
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
    for (const label of ["Dashboard", "Pallets", "Build", "Items", "Sales", "Reports", "Settings"]) {
      await page.keyboard.press("Tab");
      await expect(navLink(page, label)).toBeFocused();
      await expect.poll(() => page.evaluate(focusRingCuts)).toEqual([]);
    }
    expect(await width(page)).toBe(300);

    // Focus leaves with the pointer outside: the column closes.
    await page.keyboard.press("Tab");
    expect(await page.evaluate(() => document.querySelector("main")?.contains(document.activeElement))).toBe(true);
    await expect.poll(() => width(page)).toBe(70);

    // Focus leaves with the pointer inside: it stays open until the pointer leaves too.
    await page.keyboard.press("Shift+Tab");
    await expect(navLink(page, "Settings")).toBeFocused();
    await expect.poll(() => width(page)).toBe(300);
    await desktopColumn(page).hover();
    await page.keyboard.press("Tab");
    await stayOpen();
    await page.mouse.move(900, 400);
    await expect.poll(() => width(page)).toBe(70);

    // The pointer leaves with focus inside: it stays open until focus leaves too.
    await page.keyboard.press("Shift+Tab");
    await desktopColumn(page).hover();
    await page.mouse.move(900, 400);
    await stayOpen();
    await page.keyboard.press("Tab");
    await expect.poll(() => width(page)).toBe(70);
  });

  test("a link chosen with the pointer leaves the column to the pointer alone", async ({ page, openApp }) => {
    await openApp("/items");
    await desktopColumn(page).hover();
    await expect.poll(() => width(page)).toBe(300);
    await navLink(page, "Sales").click();
    await expect(page).toHaveURL(/\/sales$/);
    await page.mouse.move(900, 400);
    await expect.poll(() => width(page)).toBe(70);
  });

  test("draws the sidebar and the document in the theme colours", async ({ page, openApp }) => {
    await openApp("/");
    const body = page.locator("body");
    await expect(body).toHaveCSS("background-color", "rgb(10, 10, 10)");
    await expect(body).toHaveCSS("color", "rgb(250, 250, 250)");
    await expect(body).toHaveCSS("font-family", /^-apple-system, BlinkMacSystemFont/);
    const column = desktopColumn(page);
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

    test(`shows the logo from ${rendition}, 32 px, cropped to its square with 6 px corners`, async ({ page, openApp }) => {
      await openApp("/");
      const logo = page.locator("aside").getByAltText("ZelvaStack Logo");
      const shown = () =>
        logo.evaluate((image: HTMLImageElement) => (image.complete && image.naturalWidth > 0 ? new URL(image.currentSrc).pathname : ""));
      await expect.poll(shown).toBe(rendition);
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

  test("shows the bar and the title bar instead of the column", async ({ page, openApp }) => {
    await openApp("/build/6");
    await expect(desktopColumn(page)).toBeHidden();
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

  test("titles each screen", async ({ page, openApp }) => {
    for (const [path, title] of [
      ["/", "Dashboard"],
      ["/pallets/1", "Pallets"],
      ["/build", "Build Pallet"],
      ["/items", "Items"],
      ["/settings", "Settings"],
    ]) {
      await openApp(path);
      await expect(page.locator("header")).toHaveText(title);
    }
  });

  test("the menu panel opens on menu, stays open while navigating and closes only on x", async ({ page, openApp }) => {
    await openApp("/");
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

  test("from 768 px the column returns and the bar and title bar go", async ({ page, openApp }) => {
    await page.setViewportSize({ width: 768, height: 800 });
    await openApp("/sales");
    await expect(desktopColumn(page)).toBeVisible();
    await expect(page.getByRole("button", { name: "Open menu" })).toBeHidden();
    await expect(page.locator("header")).toBeHidden();
  });
});

test("an unmatched path draws only the page background", async ({ page, openApp }) => {
  await openApp("/no/such/screen");
  await expect(page.locator("body")).toHaveCSS("background-color", "rgb(10, 10, 10)");
  await expect(page.locator("#root")).toBeEmpty();
  await expect(page.locator("#root")).toHaveJSProperty("childElementCount", 0);
});
