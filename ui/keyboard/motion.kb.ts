import { expect, test } from "vitest";
import { beamSpot, perpetualAnimations } from "../probes";
import { poll, useKeyboardApp } from "../window";

// The window manager takes the focus away and minimises the window as a person does; the page's
// perpetual motion (the Dashboard's beam) holds still meanwhile and runs again when the window is back.

const { app, keys } = useKeyboardApp();

/** Where the beam's spot is along its path, twice 300 ms apart, and whether its animation runs. */
async function beam() {
  const before = await app.browser.execute(beamSpot);
  await new Promise((done) => setTimeout(done, 300));
  const after = await app.browser.execute(beamSpot);
  const [animation] = await app.browser.execute(perpetualAnimations);
  return { playState: animation?.playState, moved: before !== after };
}

const beamBecomes = (playState: "running" | "paused", moved: boolean) =>
  poll(beam, (now) => now.playState === playState && now.moved === moved, `the beam ${playState}${moved ? " and moving" : " and still"}`, {
    timeout: 10_000,
    interval: 100,
  });

test("the Dashboard's beam holds still while another window has the focus or the window is minimised", async () => {
  const { browser } = app;
  await keys.activate();
  await beamBecomes("running", true);

  await keys.focusAnotherWindow();
  await beamBecomes("paused", false);
  expect(await browser.execute(() => [document.hasFocus(), document.visibilityState])).toEqual([false, "visible"]);

  await keys.activate();
  await beamBecomes("running", true);

  await keys.minimise();
  await beamBecomes("paused", false);
  expect(await browser.execute(() => document.visibilityState)).toBe("hidden");

  await keys.activate();
  await beamBecomes("running", true);
});
