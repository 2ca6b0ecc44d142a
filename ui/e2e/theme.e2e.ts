import { test, expect } from "./fixtures";
import { addBorderedFields, scrollbarColours, startingStyles } from "../probes";

// Elements are added to the running app so the global rules are checked against the shipped style sheet.
test.describe("global rules", () => {
  test("a focused field shows a yellow border and no outline over its own border colour", async ({ page, app }) => {
    await app.visit("/");
    await page.evaluate(addBorderedFields);
    for (const field of [page.locator("main input"), page.locator("main textarea")]) {
      await expect(field).toHaveCSS("border-top-color", "rgb(39, 39, 42)");
      await field.focus();
      await expect(field).toHaveCSS("border-top-color", "rgb(241, 196, 15)");
      await expect(field).toHaveCSS("outline-style", "none");
    }
  });

  test("elements start without margin or padding and with border-box sizing", async ({ page, app }) => {
    await app.visit("/");
    const styles = await page.evaluate(startingStyles);
    expect(styles).toEqual({ margin: "0px", padding: "0px", sizing: "border-box", marker: "none", lineHeight: "24px" });
  });

  test("a scroll area keeps its dark 8 px scrollbar", async ({ page, app }) => {
    await app.visit("/");
    const [track, thumb] = await page.evaluate(scrollbarColours);
    expect([track, thumb]).toEqual(["rgb(10, 10, 10)", "rgb(39, 39, 42)"]);
  });
});
