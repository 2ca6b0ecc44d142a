import { expect, test } from "./fixtures";
import { computed, rgba, shadowLayers } from "./gallery-helpers";

const yellow = "#f1c40f";
const variants = [
  { variant: "primary", background: yellow, text: "#000000", border: null, ring: yellow, shadow: "rgb(241 196 15 / 0.2)" },
  { variant: "secondary", background: "#1f1f1f", text: "#ffffff", border: "#27272a", ring: "#a1a1aa", shadow: null },
  { variant: "danger", background: "#eb3d3b", text: "#ffffff", border: null, ring: "#eb3d3b", shadow: "rgb(235 61 59 / 0.2)" },
  { variant: "ghost", background: "transparent", text: "oklch(70.5% 0.015 286.067)", border: null, ring: "#a1a1aa", shadow: null },
  { variant: "outline", background: "transparent", text: yellow, border: yellow, ring: yellow, shadow: null },
] as const;

const sizes = [
  { size: "sm", padding: "6px 12px", fontSize: "12px" },
  { size: "md", padding: "10px 20px", fontSize: "14px" },
  { size: "lg", padding: "12px 24px", fontSize: "16px" },
] as const;

test.beforeEach(async ({ openGallery }) => {
  await openGallery("/buttons");
});

for (const v of variants) {
  test(`${v.variant} button colours, border, shadow and focus ring`, async ({ page }) => {
    const button = page.getByTestId(`button-${v.variant}-md`);
    const style = await computed(button, ["background-color", "color", "border-top-width", "border-top-color", "box-shadow"]);
    expect(await rgba(page, style["background-color"])).toEqual(await rgba(page, v.background));
    expect(await rgba(page, style.color)).toEqual(await rgba(page, v.text));
    if (v.border === null) {
      expect(style["border-top-width"]).toBe("0px");
    } else {
      expect(style["border-top-width"]).toBe("1px");
      expect(await rgba(page, style["border-top-color"])).toEqual(await rgba(page, v.border));
    }

    const resting = shadowLayers(style["box-shadow"]);
    if (v.shadow === null) {
      expect(resting).toEqual([]);
    } else {
      expect(resting.map((layer) => layer.replace(/^.*\) /, ""))).toEqual(["0px 10px 15px -3px", "0px 4px 6px -4px"]);
      const colour = resting[0].slice(0, resting[0].lastIndexOf(")") + 1);
      expect(await rgba(page, colour)).toEqual(await rgba(page, v.shadow));
    }

    await button.focus();
    await expect
      .poll(async () => shadowLayers((await computed(button, ["box-shadow"]))["box-shadow"]).slice(0, 2))
      .toEqual([`rgb(10, 10, 10) 0px 0px 0px 2px`, expect.stringMatching(/ 0px 0px 0px 4px$/)]);
    const ring = shadowLayers((await computed(button, ["box-shadow"]))["box-shadow"])[1].replace(/ 0px 0px 0px 4px$/, "");
    expect(await rgba(page, ring)).toEqual(await rgba(page, v.ring));
    expect((await computed(button, ["outline-style"]))["outline-style"]).toBe("none");
  });
}

for (const s of sizes) {
  test(`${s.size} buttons: padding, text size, corners, weight and gap`, async ({ page }) => {
    for (const v of variants) {
      const style = await computed(page.getByTestId(`button-${v.variant}-${s.size}`), [
        "padding",
        "font-size",
        "border-radius",
        "font-weight",
        "column-gap",
      ]);
      expect(style).toEqual({
        padding: s.padding,
        "font-size": s.fontSize,
        "border-radius": "8px",
        "font-weight": "600",
        "column-gap": "8px",
      });
    }
  });
}

test("hover scales an enabled button to 1.02 and turns the primary background darker", async ({ page }) => {
  const button = page.getByTestId("button-primary-lg");
  await button.hover();
  await expect.poll(async () => (await computed(button, ["transform"])).transform).toBe("matrix(1.02, 0, 0, 1.02, 0, 0)");
  await expect
    .poll(async () => rgba(page, (await computed(button, ["background-color"]))["background-color"]))
    .toEqual(await rgba(page, "#d4ac0d"));
});

test("a press scales an enabled button to 0.98 until released", async ({ page }) => {
  const button = page.getByTestId("button-secondary-lg");
  await button.hover();
  await page.mouse.down();
  await expect.poll(async () => (await computed(button, ["transform"])).transform).toBe("matrix(0.98, 0, 0, 0.98, 0, 0)");
  await page.mouse.up();
  await expect.poll(async () => (await computed(button, ["transform"])).transform).toBe("matrix(1.02, 0, 0, 1.02, 0, 0)");
});

for (const id of ["button-disabled", "button-loading"]) {
  test(`${id}: half opacity, not-allowed cursor, no scale and no clicks`, async ({ page }) => {
    const button = page.getByTestId(id);
    expect(await computed(button, ["opacity", "cursor"])).toEqual({ opacity: "0.5", cursor: "not-allowed" });
    await button.hover({ force: true });
    await page.mouse.down();
    await page.mouse.up();
    // Give a spring, had one started, time to show.
    await page.waitForTimeout(300);
    expect((await computed(button, ["transform"])).transform).toBe("none");
    await expect(page.getByTestId("button-clicks")).toHaveText("0");
  });
}

test("the loading spinner turns before the label", async ({ page }) => {
  const spinner = page.getByTestId("button-loading").locator("svg").first();
  expect(await computed(spinner, ["width", "height", "animation-name", "animation-duration", "animation-timing-function"])).toEqual({
    width: "16px",
    height: "16px",
    "animation-name": "spin",
    "animation-duration": "1s",
    "animation-timing-function": "linear",
  });
  await expect(page.getByTestId("button-loading")).toHaveText("Saving");
});

test("an enabled button counts clicks", async ({ page }) => {
  await page.getByTestId("button-enabled").click();
  await expect(page.getByTestId("button-clicks")).toHaveText("1");
});
