import { execFile, spawn, type ChildProcess } from "node:child_process";
import { promisify } from "node:util";
import { afterAll, expect, test } from "vitest";
import { perpetualAnimations } from "../probes";
import { useApp, waitForScreenLoaded } from "../webdriver/app";
import { x11Of } from "./x11";

// The window manager takes the focus away and minimises the window as a person does; the page's
// perpetual motion (the Dashboard's beam) holds still meanwhile and runs again when the window is back.

const run = promisify(execFile);
const app = useApp();
const xdotool = (...args: string[]) => run("xdotool", args).then(({ stdout }) => stdout.trim());

let other: ChildProcess | undefined;
afterAll(() => {
  other?.kill();
});

/** Where the beam's spot is along its path, twice 300 ms apart, and whether its animation runs. */
async function beam() {
  const spot = () =>
    app.browser.execute(() => getComputedStyle(document.querySelector('[data-slot="border-beam"] > *')!).offsetDistance);
  const before = await spot();
  await new Promise((done) => setTimeout(done, 300));
  const after = await spot();
  const [animation] = await app.browser.execute(perpetualAnimations);
  return { playState: animation?.playState, moved: before !== after };
}

async function beamBecomes(playState: "running" | "paused", moved: boolean) {
  let last: Awaited<ReturnType<typeof beam>> | undefined;
  await app.browser
    .waitUntil(async () => (last = await beam()).playState === playState && last.moved === moved, { timeout: 10_000, interval: 100 })
    .catch(() => {
      throw new Error(`the beam stayed ${JSON.stringify(last)}, not ${playState}${moved ? " and moving" : " and still"}`);
    });
}

test("the Dashboard's beam holds still while another window has the focus or the window is minimised", async () => {
  const { browser } = app;
  const { window } = await x11Of(app);
  // Another application's window, small, in the screen's corner.
  other = spawn("xmessage", ["-geometry", "+0+0", "another application"], { stdio: "ignore" });
  const otherWindow = (await xdotool("search", "--sync", "--onlyvisible", "--class", "Xmessage")).split("\n")[0];
  await xdotool("windowactivate", "--sync", window);
  await waitForScreenLoaded(browser);
  await beamBecomes("running", true);

  await xdotool("windowactivate", "--sync", otherWindow);
  await beamBecomes("paused", false);
  expect(await browser.execute(() => [document.hasFocus(), document.visibilityState])).toEqual([false, "visible"]);

  await xdotool("windowactivate", "--sync", window);
  await beamBecomes("running", true);

  await xdotool("windowminimize", "--sync", window);
  await beamBecomes("paused", false);
  expect(await browser.execute(() => document.visibilityState)).toBe("hidden");

  await xdotool("windowactivate", "--sync", window);
  await beamBecomes("running", true);
});
