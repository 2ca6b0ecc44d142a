import { expect, test } from "./fixtures";
import { colourDistance, computed, pixels, rgba, shadowLayers } from "./gallery-helpers";
import { rootProperties } from "../probes";

const inputShadow = [
  "rgba(0, 0, 0, 0.1) 0px 2px 3px -1px",
  "rgba(25, 28, 33, 0.02) 0px 1px 0px 0px",
  "rgba(25, 28, 33, 0.08) 0px 0px 0px 1px",
];

test.describe("Input", () => {
  test.beforeEach(async ({ openGallery }) => {
    await openGallery("/forms");
  });

  test("at rest: the input shadow and no glow; the field fills the frame but its 2 px ring", async ({ page }) => {
    const field = page.getByTestId("glow-input");
    const frame = field.locator("..");
    expect(shadowLayers((await computed(field, ["box-shadow"]))["box-shadow"])).toEqual(inputShadow);
    expect((await computed(frame, ["background-image"]))["background-image"]).toContain("radial-gradient(0px");

    const frameBox = (await frame.boundingBox())!;
    const fieldBox = (await field.boundingBox())!;
    expect([fieldBox.x - frameBox.x, fieldBox.y - frameBox.y, frameBox.width - fieldBox.width, frameBox.height - fieldBox.height]).toEqual([2, 2, 4, 4]);
    expect(await computed(field, ["height", "border-radius", "padding", "font-size", "background-color"])).toEqual({
      height: "40px",
      "border-radius": "6px",
      padding: "8px 12px",
      "font-size": "14px",
      "background-color": "rgb(10, 10, 10)",
    });
    expect((await computed(frame, ["border-radius"]))["border-radius"]).toBe("8px");
  });

  test("the glow follows the pointer on the frame only, and is gone when the pointer leaves", async ({ page }) => {
    const field = page.getByTestId("glow-input");
    const frame = field.locator("..");
    const box = (await frame.boundingBox())!;
    // Pointer just inside the field, near its top edge.
    const at = { x: 60, y: 4 };
    await page.mouse.move(box.x + at.x, box.y + at.y);

    await expect
      .poll(async () => (await computed(frame, ["background-image"]))["background-image"])
      .toContain(`radial-gradient(100px at ${at.x}px ${at.y}px`);
    await expect.poll(async () => shadowLayers((await computed(field, ["box-shadow"]))["box-shadow"])).toEqual([]);

    const shot = await pixels(page, frame);
    const yellow = await rgba(page, "#f1c40f");
    const fieldColour = await rgba(page, "#0a0a0a");
    // The ring right above the pointer glows nearly full yellow ...
    expect(colourDistance(shot.at(at.x, 0), yellow)).toBeLessThan(40);
    // ... while the field under and beside the pointer keeps its own colour.
    for (const [x, y] of [[at.x, 6], [at.x + 10, 10], [at.x, shot.height / 2]]) {
      expect(colourDistance(shot.at(x, y), fieldColour)).toBeLessThanOrEqual(2);
    }

    await page.mouse.move(box.x + box.width + 50, box.y + box.height + 50);
    await expect
      .poll(async () => (await computed(frame, ["background-image"]))["background-image"])
      .toContain("radial-gradient(0px");
    await expect.poll(async () => shadowLayers((await computed(field, ["box-shadow"]))["box-shadow"])).toEqual(inputShadow);
  });

  test("a number field draws the platform's stepper in the dark scheme", async ({ page }) => {
    await expect(page.getByPlaceholder("0.00")).toHaveCSS("color-scheme", "dark");
  });

  test("the glow is painted in the brand yellow's second name, --zv-yellow", async ({ page }) => {
    const root = await page.evaluate(rootProperties, ["--zv-yellow", "--color-zv-yellow"]);
    expect(root).toEqual(["#f1c40f", "#f1c40f"]);

    // Drawn from the property: another value of it gives another glow.
    await page.evaluate(() => document.documentElement.style.setProperty("--zv-yellow", "#00ff00"));
    const frame = page.getByTestId("glow-input").locator("..");
    const box = (await frame.boundingBox())!;
    await page.mouse.move(box.x + 60, box.y + 4);
    await expect
      .poll(async () => (await computed(frame, ["background-image"]))["background-image"])
      .toMatch(/^radial-gradient\(100px at 60px 4px, rgb\(0, 255, 0\)/);
  });

  test("focused: a 2 px yellow ring in place of the shadow, kept after the pointer leaves", async ({ page }) => {
    const field = page.getByTestId("glow-input");
    await field.click();
    await page.mouse.move(5, 5);
    await expect
      .poll(async () => shadowLayers((await computed(field, ["box-shadow"]))["box-shadow"]))
      .toEqual(["rgb(241, 196, 15) 0px 0px 0px 2px"]);
    expect((await computed(field, ["outline-style"]))["outline-style"]).toBe("none");
  });
});

test.describe("SearchField", () => {
  test.beforeEach(async ({ openGallery }) => {
    await openGallery("/screen-pieces");
  });

  test("glyph 12 px from the left, centred; paddings, colours and corners", async ({ page }) => {
    const field = page.getByTestId("search-demo");
    const glyph = field.locator("xpath=preceding-sibling::*[1]");
    await expect(glyph).toHaveAttribute("data-id", "search");
    await expect(page.getByTestId("scan-demo").locator("xpath=preceding-sibling::*[1]")).toHaveAttribute("data-id", "scan");

    const fieldBox = (await field.boundingBox())!;
    const glyphBox = (await glyph.boundingBox())!;
    expect(glyphBox.width).toBe(16);
    expect(glyphBox.x - fieldBox.x).toBe(12);
    expect(glyphBox.y + glyphBox.height / 2).toBeCloseTo(fieldBox.y + fieldBox.height / 2, 0);
    expect(await rgba(page, (await computed(glyph, ["color"])).color)).toEqual(await rgba(page, "oklch(55.2% 0.016 285.938)"));

    expect(
      await computed(field, ["padding", "background-color", "border", "border-radius", "color"]),
    ).toEqual({
      padding: "10px 16px 10px 40px",
      "background-color": "rgb(10, 10, 10)",
      border: "1px solid rgb(39, 39, 42)",
      "border-radius": "8px",
      color: "rgb(255, 255, 255)",
    });
  });

  test("fills the free width of its row", async ({ page }) => {
    const field = page.getByTestId("search-demo");
    const row = field.locator("../..");
    const rowBox = (await row.boundingBox())!;
    const button = row.getByRole("button", { name: "Filter" });
    const fieldBox = (await field.boundingBox())!;
    const buttonBox = (await button.boundingBox())!;
    expect(fieldBox.x).toBe(rowBox.x);
    expect(fieldBox.width + 16 + buttonBox.width).toBeCloseTo(rowBox.width, 0);
  });

  test("focused: yellow border, a 2 px yellow ring and no outline", async ({ page }) => {
    const field = page.getByTestId("search-demo");
    await field.focus();
    const style = await computed(field, ["border-top-color", "box-shadow", "outline-style"]);
    expect(style["border-top-color"]).toBe("rgb(241, 196, 15)");
    expect(shadowLayers(style["box-shadow"])).toEqual(["rgb(241, 196, 15) 0px 0px 0px 2px"]);
    expect(style["outline-style"]).toBe("none");
  });
});

test.describe("PageHeader", () => {
  for (const [width, direction] of [
    [767, "column"],
    [768, "row"],
  ] as const) {
    test(`lays out as a ${direction} at ${width} px`, async ({ page, openGallery }) => {
      await page.setViewportSize({ width, height: 800 });
      await openGallery("/screen-pieces");
      const header = page.getByTestId("page-header-demo");
      const style = await computed(header, ["flex-direction", "row-gap", "justify-content", "align-items"]);
      expect(style["flex-direction"]).toBe(direction);
      expect(style["row-gap"]).toBe("16px");
      if (direction === "row") expect([style["justify-content"], style["align-items"]]).toEqual(["space-between", "center"]);
      const title = header.getByRole("heading", { name: "Pallets" });
      expect(await computed(title, ["font-size", "font-weight", "color"])).toEqual({
        "font-size": "24px",
        "font-weight": "700",
        color: "rgb(250, 250, 250)",
      });
      const description = header.getByText("Build and manage outbound pallets");
      const gap = (await description.boundingBox())!.y - ((await title.boundingBox())!.y + (await title.boundingBox())!.height);
      expect(gap).toBe(4);
    });
  }
});
