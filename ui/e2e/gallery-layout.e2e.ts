import { expect, test } from "./fixtures";
import { expectNoAxeViolations } from "./axe";
import { computed, rgba } from "./gallery-helpers";
import { closeModalReadingEcho, sidewaysOverflow } from "../probes";

test.describe("Modal", () => {
  test.beforeEach(async ({ openGallery }) => {
    await openGallery("/modal");
  });

  test("a panel taller than 90 % of the viewport scrolls inside while the backdrop stays", async ({ page }) => {
    await page.getByTestId("open-tall-modal").click();
    const panel = page.getByRole("dialog", { name: "Tall dialog" });
    // The entry spring overshoots a little; measure once it has settled.
    await expect.poll(() => panel.evaluate((element) => element.getAnimations().length)).toBe(0);
    const box = (await panel.boundingBox())!;
    expect(box.height).toBeLessThanOrEqual(720);
    expect(box.width).toBe(512);
    expect(await computed(panel, ["border-radius", "overflow-y"])).toEqual({ "border-radius": "16px", "overflow-y": "auto" });

    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel(0, 600);
    await expect.poll(() => panel.evaluate((element) => element.scrollTop)).toBeGreaterThan(0);
    const backdrop = panel.locator("..");
    expect(await backdrop.boundingBox()).toEqual({ x: 0, y: 0, width: 1280, height: 800 });
    const look = await computed(backdrop, ["background-color", "z-index", "position"]);
    expect(await rgba(page, look["background-color"])).toEqual([0, 0, 0, 204]);
    expect([look["z-index"], look.position]).toEqual(["50", "fixed"]);
  });

  test("closing clears the data at once, yet the leaving panel shows its last content", async ({ page }) => {
    await page.getByTestId("open-modal").click();
    const dialog = page.getByRole("dialog", { name: "Create Pallet" });
    await expect(page.getByTestId("modal-echo")).toHaveText("Mixed Electronics #042");
    // Close and read right after React commits, long before the exit animation can end on a loaded machine.
    const echoWhileLeaving = await page.evaluate(closeModalReadingEcho);
    expect(echoWhileLeaving).toBe("Mixed Electronics #042");
    await expect(dialog).toHaveCount(0);
  });

  test("opened from the keyboard, it takes the focus, keeps Tab inside and gives the focus back", async ({ page }) => {
    const opener = page.getByTestId("open-modal");
    await opener.focus();
    await page.keyboard.press("Enter");
    const dialog = page.getByRole("dialog", { name: "Create Pallet" });
    await expect(page.getByTestId("modal-name")).toBeFocused();
    for (const key of ["Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"]) {
      await page.keyboard.press(key);
      expect(await dialog.evaluate((panel) => panel.contains(document.activeElement))).toBe(true);
    }
    await expectNoAxeViolations(page, { include: ["[role='dialog']"] });
    await dialog.getByRole("button", { name: "Done" }).press("Enter");
    await expect(opener).toBeFocused();
    await expect(dialog).toHaveCount(0);
  });
});

test.describe("AnimatedTabs", () => {
  test.beforeEach(async ({ openGallery }) => {
    await openGallery("/tabs");
  });

  test("the highlight comes to rest on the clicked tab, drawn under its label", async ({ page }) => {
    const strip = page.getByTestId("tabs-uncontrolled");
    const target = strip.getByRole("tab", { name: "Awaiting Shipment" });
    await target.click();
    const highlight = strip.locator("[data-slot='tab-highlight']");
    await expect(highlight).toHaveCount(1);
    const targetBox = (await target.boundingBox())!;
    await expect.poll(async () => (await highlight.boundingBox())!.x).toBeCloseTo(targetBox.x, 0);
    expect((await highlight.boundingBox())!.width).toBeCloseTo(targetBox.width, 0);
    expect((await computed(target, ["color"])).color).toBe("rgb(0, 0, 0)");
    const other = strip.getByRole("tab", { name: "Shipped" });
    const look = await computed(other, ["padding", "border-radius", "font-size", "font-weight", "white-space"]);
    expect({ ...look, "border-radius": undefined }).toEqual({
      padding: "8px 16px",
      "border-radius": undefined,
      "font-size": "14px",
      "font-weight": "500",
      "white-space": "nowrap",
    });
    // A pill: the corner radius is at least half the height.
    expect(parseFloat(look["border-radius"])).toBeGreaterThanOrEqual((await other.boundingBox())!.height / 2);
  });

  test("a strip wider than its row scrolls sideways without a scrollbar", async ({ page }) => {
    const list = page.getByTestId("tabs-narrow").getByRole("tablist");
    const sizes = await list.evaluate(sidewaysOverflow);
    expect(sizes).toEqual({ overflows: true, scrollbar: 0 });
    await list.hover();
    await page.mouse.wheel(200, 0);
    await expect.poll(() => list.evaluate((element) => element.scrollLeft)).toBeGreaterThan(0);
  });
});

test("a hover card lifts by 2 px and lights its border", async ({ page, openGallery }) => {
  await openGallery("/cards");
  const card = page.getByTestId("card-hover");
  await card.hover();
  await expect.poll(async () => (await computed(card, ["transform"])).transform).toBe("matrix(1, 0, 0, 1, 0, -2)");
  await expect.poll(async () => (await computed(card, ["border-top-color"]))["border-top-color"]).toContain("0.5");
});

test("the loading spinner: a 48 px ring with yellow top and bottom arcs, one turn a second", async ({ page, openGallery }) => {
  await openGallery("/spinner");
  const ring = page.getByRole("status", { name: "Loading" }).locator("div");
  expect(
    await computed(ring, ["width", "height", "border-top-width", "border-top-color", "border-bottom-width", "border-left-width", "border-right-width", "animation-duration", "animation-timing-function"]),
  ).toEqual({
    width: "48px",
    height: "48px",
    "border-top-width": "2px",
    "border-top-color": "rgb(241, 196, 15)",
    "border-bottom-width": "2px",
    "border-left-width": "0px",
    "border-right-width": "0px",
    "animation-duration": "1s",
    "animation-timing-function": "linear",
  });
  const region = (await page.getByRole("status", { name: "Loading" }).boundingBox())!;
  expect(region.height).toBe(700);
});
