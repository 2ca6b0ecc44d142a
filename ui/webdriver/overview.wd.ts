import { describe, expect, test } from "vitest";
import { mainText, recordedLooks, recordLooks, screens } from "../probes";
import { useApp } from "../window";

const app = useApp();

const shownText = () => app.browser.execute(mainText);

describe("the overview screens in the real window", () => {
  test("the Dashboard opens at start with its headline figures", async () => {
    await app.waitForScreen(screens.Dashboard.path, screens.Dashboard.title, { timeout: 30_000 });
    const text = await shownText();
    for (const figure of ["47", "$28,500.00", "$52,000.00", "$38,000.00", "423 items across all pallets", "$23,500.00 potential profit", "22 pallets sold"]) {
      expect(text).toContain(figure);
    }
  });

  test("Reports shows its figures and the value table's totals", async () => {
    await app.goTo("Reports");
    const text = await shownText();
    for (const figure of ["$38,000.00", "12 pallets sold", "$3,167.00", "82% margin", "102%", "Total$28,500.00$52,000.00$23,500.00"]) {
      expect(text).toContain(figure);
    }
  });

  test("Settings saves through Saving... and Saved! back to Save Changes", async () => {
    await app.goTo("Settings");
    await app.browser.execute(recordLooks, "Save Changes");
    await (await app.byName("main button", "Save Changes")).click();
    const looks = await app.waitFor(recordedLooks, (seen) => seen.length >= 4, "the save button to come back to Save Changes");
    expect(looks).toEqual(["Save Changes", "Saving... (disabled)", "Saved!", "Save Changes"]);
  });
});
