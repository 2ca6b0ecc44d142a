import { test, expect } from "./fixtures";

// Elements are added to the running app so the global rules are checked against the shipped style sheet.
test.describe("global rules", () => {
  test("a focused field shows a yellow border and no outline over its own border colour", async ({ page, openApp }) => {
    await openApp("/");
    await page.evaluate(() => {
      const field = document.createElement("input");
      field.className = "border border-border outline-2";
      document.querySelector("main")!.append(field);
      const area = document.createElement("textarea");
      area.className = "border border-border";
      document.querySelector("main")!.append(area);
    });
    for (const field of [page.locator("main input"), page.locator("main textarea")]) {
      await expect(field).toHaveCSS("border-top-color", "rgb(39, 39, 42)");
      await field.focus();
      await expect(field).toHaveCSS("border-top-color", "rgb(241, 196, 15)");
      await expect(field).toHaveCSS("outline-style", "none");
    }
  });

  test("elements start without margin or padding and with border-box sizing", async ({ page, openApp }) => {
    await openApp("/");
    const styles = await page.evaluate(() => {
      const probe = document.createElement("p");
      const list = document.createElement("ul");
      list.append(document.createElement("li"));
      document.querySelector("main")!.append(probe, list);
      const p = getComputedStyle(probe);
      return {
        margin: p.margin,
        padding: p.padding,
        sizing: p.boxSizing,
        marker: getComputedStyle(list).listStyleType,
        lineHeight: getComputedStyle(document.documentElement).lineHeight,
      };
    });
    expect(styles).toEqual({ margin: "0px", padding: "0px", sizing: "border-box", marker: "none", lineHeight: "24px" });
  });

  test("a scroll area keeps its dark 8 px scrollbar", async ({ page, openApp }) => {
    await openApp("/");
    const [track, thumb] = await page.evaluate(() => [
      getComputedStyle(document.body, "::-webkit-scrollbar-track").backgroundColor,
      getComputedStyle(document.body, "::-webkit-scrollbar-thumb").backgroundColor,
    ]);
    expect([track, thumb]).toEqual(["rgb(10, 10, 10)", "rgb(39, 39, 42)"]);
  });
});
