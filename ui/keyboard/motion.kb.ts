import { execFile, spawn, type ChildProcess } from "node:child_process";
import { promisify } from "node:util";
import { afterAll, expect, test } from "vitest";
import { beamSpot, perpetualAnimations } from "../probes";
import { poll, useKeyboardApp } from "../window";

// The window manager takes the focus away and minimises the window as a person does; the page's
// perpetual motion (the Dashboard's beam) holds still meanwhile and runs again when the window is back.

const run = promisify(execFile);
const { app, keys } = useKeyboardApp();

let other: ChildProcess | undefined;
afterAll(() => {
  other?.kill();
});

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
  // Another application's window, small, in the screen's corner.
  other = spawn("xmessage", ["-geometry", "+0+0", "another application"], { stdio: "ignore" });
  const { stdout } = await run("xdotool", ["search", "--sync", "--onlyvisible", "--class", "Xmessage"]);
  const otherWindow = stdout.trim().split("\n")[0];
  await keys.activate();
  await beamBecomes("running", true);

  await run("xdotool", ["windowactivate", "--sync", otherWindow]);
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
