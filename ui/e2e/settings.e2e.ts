import { expectNoAxeViolations } from "./axe";
import { test, expect } from "./fixtures";
import { goTo } from "./pages/navigation";
import { SettingsPage } from "./pages/settings";
import { recordedLooks, recordLooks, shownRendition } from "../probes";

test.describe("settings", () => {
  // Generous: the machines that run these are often busy.
  test.describe.configure({ timeout: 60_000 });

  test("shows the defaults, the API box and the about box", async ({ page }) => {
    const settings = new SettingsPage(page);
    await settings.open();
    await expect(settings.theme("Dark")).toHaveAttribute("aria-pressed", "true");
    await expect(settings.theme("Light")).toHaveAttribute("aria-pressed", "false");
    await expect(settings.category).toHaveValue("MIXED");
    await expect(settings.threshold).toHaveValue("50");
    await expect(page.getByText("50 items", { exact: true })).toBeVisible();
    await expect(settings.notifications).toHaveAttribute("aria-checked", "true");
    await expect(settings.currency.locator("option:checked")).toHaveText("USD ($)");
    await expect(settings.save).toHaveText("Save Changes");

    const endpoint = new URL(await settings.part("api-endpoint").innerText());
    expect([endpoint.protocol, endpoint.hostname, endpoint.port, endpoint.pathname]).toEqual(["http:", "127.0.0.1", "3016", "/api"]);
    await expect(page.getByText("Connected")).toBeVisible();
    await expect(settings.connectionDot).toHaveCSS("animation-name", "pulse");
    await expect(page.locator('[data-slot="border-beam"]')).toHaveCount(1);

    const logo = page.locator("main").getByRole("img", { name: "ZelvaStack Logo" });
    await expect
      .poll(() => logo.evaluate(shownRendition))
      .toBe("/logo-z-64.jpg");
    const box = await logo.boundingBox();
    expect([box?.width, box?.height]).toEqual([64, 64]);
    await expect(page.getByText("Version 1.0.0")).toBeVisible();
  });

  test("the slider and the switch work from the keyboard", async ({ page }) => {
    const settings = new SettingsPage(page);
    await settings.open();
    const reading = page.locator("span", { hasText: /^\d+ items$/ });

    await settings.threshold.focus();
    for (const [key, value] of [
      ["ArrowRight", "55"],
      ["ArrowLeft", "50"],
      ["ArrowLeft", "45"],
      ["End", "100"],
      ["Home", "10"],
      ["ArrowLeft", "10"],
    ]) {
      await page.keyboard.press(key);
      await expect(settings.threshold).toHaveValue(value);
      await expect(reading).toHaveText(`${value} items`);
    }

    await page.keyboard.press("Tab");
    await expect(settings.notifications).toBeFocused();
    await page.keyboard.press("Space");
    await expect(settings.notifications).toHaveAttribute("aria-checked", "false");
    await expect(settings.notifications).toHaveCSS("background-color", "rgb(31, 31, 31)");
    await page.keyboard.press("Enter");
    await expect(settings.notifications).toHaveAttribute("aria-checked", "true");
    await expect(settings.notifications).toHaveCSS("background-color", "rgb(241, 196, 15)");
  });

  test("Light moves the selected look, the interface stays dark, and the edited screen sweeps clean", async ({ page }) => {
    const settings = new SettingsPage(page);
    await settings.open();
    await settings.theme("Light").click();
    await expect(settings.theme("Light")).toHaveAttribute("aria-pressed", "true");
    await expect(settings.theme("Light")).toHaveCSS("border-top-color", "rgb(241, 196, 15)");
    await expect(settings.theme("Dark")).toHaveAttribute("aria-pressed", "false");
    await expect(page.locator("body")).toHaveCSS("background-color", "rgb(10, 10, 10)");
    await settings.notifications.click();
    await expect(settings.notifications).toHaveAttribute("aria-checked", "false");
    await expectNoAxeViolations(page);
  });

  test("saving runs Saving..., Saved!, Save Changes and stores nothing", async ({ page }) => {
    const settings = new SettingsPage(page);
    await settings.open();
    await settings.currency.selectOption({ label: "EUR (€)" });
    await settings.category.selectOption("LAPTOPS");

    await page.evaluate(recordLooks, "Save Changes");
    await settings.save.click();
    await expect(settings.save).toHaveText("Saved!", { timeout: 10_000 });
    await expect(settings.save.locator('svg[data-slot="glyph"][data-id="check"]')).toHaveCount(1);
    await expect(settings.save).toHaveText("Save Changes", { timeout: 10_000 });
    await expect(settings.save.locator('svg[data-slot="glyph"][data-id="save"]')).toHaveCount(1);
    expect(await page.evaluate(recordedLooks)).toEqual([
      "Save Changes",
      "Saving... (disabled)",
      "Saved!",
      "Save Changes",
    ]);

    // Amounts elsewhere stay in dollars, and a new visit starts from the defaults.
    await goTo(page, "Dashboard");
    await expect(page.getByText("$28,500.00")).toBeVisible();
    const again = await goTo(page, "Settings");
    await expect(again.currency).toHaveValue("USD");
    await expect(again.category).toHaveValue("MIXED");
  });
});
