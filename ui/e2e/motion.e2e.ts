import { test, expect, type Page } from "./fixtures";
import { DashboardPage } from "./pages/dashboard";
import { SettingsPage } from "./pages/settings";
import { perpetualAnimations, recordedPlacements, recordPlacements } from "../probes";

// Motion without end costs a frame of the engine's work for every position it draws, so the beam
// steps 20 times a second, and all of it holds still for a person who asks the system for less motion.

/** The status rows' looks, frame by frame, while they entered the Dashboard. */
async function rowLooksWhileEntering(page: Page) {
  await page.addInitScript(recordPlacements, '[data-slot="status-row"]');
  await new DashboardPage(page).open();
  // The rows' entrance is over well within a second.
  await page.waitForTimeout(1000);
  const looks = await page.evaluate(recordedPlacements);
  expect(looks.length).toBeGreaterThan(0);
  return looks;
}

test.describe("with no preference for less motion", () => {
  // A slide is seen only in frames drawn on its way; on a busy machine the engine can skip a whole
  // entrance, so the look is tried again. A row that never slides fails every try.
  test.describe.configure({ retries: 2 });
  test("the Dashboard's beam goes round in 20 steps a second, and the status rows slide in", async ({ page }) => {
    // On their way from 20 px to the left.
    expect((await rowLooksWhileEntering(page)).some(({ offset }) => offset < -0.5 && offset > -19.5)).toBe(true);
    expect(await page.evaluate(perpetualAnimations)).toEqual([
      { name: "border-beam", playState: "running", easing: "steps(160)", duration: 8000, slot: "border-beam" },
    ]);
  });

  test("the Settings screen's beam and connection dot run", async ({ page }) => {
    await new SettingsPage(page).open();
    const running = await page.evaluate(perpetualAnimations);
    expect(running.map(({ name, playState, easing, slot }) => [name, playState, easing, slot]).sort()).toEqual([
      ["border-beam", "running", "steps(240)", "border-beam"],
      ["pulse", "running", "cubic-bezier(0.4, 0, 0.6, 1)", "connection-dot"],
    ]);
  });
});

test.describe("when the system asks for less motion", () => {
  test.use({ reducedMotion: "reduce" });

  test("the Dashboard's beam holds still and the status rows take their places without sliding", async ({ page }) => {
    // Away from its place only while it cannot be seen: an opacity of 1 % or less on the dark card.
    const looks = await rowLooksWhileEntering(page);
    expect(looks.filter(({ offset, opacity }) => offset !== 0 && opacity > 0.01)).toEqual([]);
    expect((await page.evaluate(perpetualAnimations)).map(({ name, playState }) => [name, playState])).toEqual([
      ["border-beam", "paused"],
    ]);
  });

  test("the Settings screen's beam and connection dot hold still", async ({ page }) => {
    await new SettingsPage(page).open();
    const still = await page.evaluate(perpetualAnimations);
    expect(still.map(({ name, playState }) => [name, playState]).sort()).toEqual([
      ["border-beam", "paused"],
      ["pulse", "paused"],
    ]);
  });
});
