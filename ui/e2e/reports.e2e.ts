import { test, expect } from "./fixtures";
import { loadingSeen, watchLoading } from "../probes";
import { ReportsPage } from "./pages/reports";

test.describe("reports", () => {
  // Generous: the machines that run these are often busy.
  test.describe.configure({ timeout: 60_000 });

  test("shows the four figures with their trend lines", async ({ page }) => {
    const reports = new ReportsPage(page);
    await reports.open();
    const figures: [string, string, string, string | null][] = [
      ["Total Revenue", "$38,000.00", "12 pallets sold", "+22% from last period"],
      ["Average Sale", "$3,167.00", "Per pallet", "+8% from last period"],
      ["Inventory Value", "$28,500.00", "Cost basis", null],
      ["Potential Profit", "$23,500.00", "82% margin", null],
    ];
    for (const [label, value, subline, trend] of figures) {
      const card = reports.figureCard(label);
      await expect(card.locator('[data-slot="figure-value"]')).toHaveText(value);
      await expect(card).toContainText(subline);
      if (trend === null) await expect(card).not.toContainText("from last period");
      else await expect(card).toContainText(trend);
      await expect(card.locator('[data-slot="border-beam"]')).toHaveCount(label === "Total Revenue" ? 1 : 0);
    }
  });

  test("stands each month's column at its share of the 256 px chart", async ({ page }) => {
    const reports = new ReportsPage(page);
    await reports.open();
    const heights: [string, number][] = [
      ["Sep", 52.38],
      ["Oct", 66.67],
      ["Nov", 83.33],
      ["Dec", 100],
      ["Jan", 73.81],
      ["Feb", 90.48],
    ];
    for (const [month, percent] of heights) {
      const column = reports.monthColumn(month);
      await expect(column).toContainText(month);
      await expect
        .poll(() => column.evaluate((element) => element.getBoundingClientRect().height), { timeout: 15_000 })
        .toBeCloseTo((256 * percent) / 100, 0);
    }
  });

  test("fades in a month's amount over its bar on hover and on keyboard focus", async ({ page }) => {
    const reports = new ReportsPage(page);
    await reports.open();
    const tooltip = reports.tooltip("Dec");
    await expect(tooltip).toHaveText("$42,000.00");
    await expect(tooltip).toHaveCSS("opacity", "0");
    await expect(tooltip).toHaveCSS("transition-duration", "0.15s");
    await reports.bar("Dec").hover();
    await expect(tooltip).toHaveCSS("opacity", "1");
    await page.mouse.move(0, 0);
    await expect(tooltip).toHaveCSS("opacity", "0");

    await reports.exportButton.focus();
    await page.keyboard.press("Tab");
    await expect(reports.bar("Sep")).toBeFocused();
    await expect(reports.tooltip("Sep")).toHaveCSS("opacity", "1");
  });

  test("lists the value by category with profit and margin, the footer and the top categories", async ({ page }) => {
    const reports = new ReportsPage(page);
    await reports.open();
    const rows: [string, string][] = [
      ["MIXED", "MIXED$8,500.00$15,000.00$6,500.0076%"],
      ["PHONES", "PHONES$6,200.00$12,500.00$6,300.00102%"],
      ["LAPTOPS", "LAPTOPS$7,800.00$14,000.00$6,200.0079%"],
      ["GAMING", "GAMING$3,500.00$6,500.00$3,000.0086%"],
      ["TVS", "TVS$2,500.00$4,000.00$1,500.0060%"],
      ["total", "Total$28,500.00$52,000.00$23,500.0082%"],
    ];
    for (const [key, text] of rows) {
      await expect(reports.tableRow(key)).toHaveText(text);
    }

    await expect(reports.topTiles).toHaveCount(4);
    const tops: [string, string, string][] = [
      ["LAPTOPS", "5 pallets sold", "rgb(2, 219, 168)"],
      ["PHONES", "4 pallets sold", "rgb(67, 150, 253)"],
      ["GAMING", "2 pallets sold", "rgb(168, 85, 247)"],
      ["TVS", "1 pallets sold", "rgb(235, 61, 59)"],
    ];
    for (const [i, [category, sold, color]] of tops.entries()) {
      const tile = reports.topTiles.nth(i);
      await expect(tile).toContainText(category);
      await expect(tile).toContainText(sold);
      await expect(tile.getByText(`#${i + 1}`)).toHaveCSS("color", color);
    }
    await expect(reports.topTiles.first()).toContainText("$18,000.00");

    const fill = reports.shareFill("OTHER");
    await expect(fill).toHaveCSS("background-color", "rgb(113, 113, 122)");
    await expect
      .poll(
        () =>
          fill.evaluate(
            (element) => element.getBoundingClientRect().width / element.parentElement!.getBoundingClientRect().width,
          ),
        { timeout: 15_000 },
      )
      .toBeCloseTo(0.08, 2);
  });

  test("a change of period shows no spinner and changes no figure; Export does nothing", async ({ page }) => {
    const reports = new ReportsPage(page);
    await reports.open();
    await expect(reports.period).toHaveValue("month");
    const before = await reports.content();
    await page.evaluate(watchLoading);

    await reports.period.selectOption({ label: "This Year" });
    await expect(reports.period).toHaveValue("year");
    // Past the reload that the change starts.
    await page.waitForTimeout(800);
    expect(await page.evaluate(loadingSeen)).not.toContain("spinner");
    expect(await reports.content()).toBe(before);

    await reports.exportButton.click();
    await page.waitForTimeout(100);
    await expect(page).toHaveURL(/\/reports$/);
    expect(await reports.content()).toBe(before);
  });
});
