// What the real window costs left alone on each screen: every animation in the page that never ends,
// and the CPU the app's processes spend meanwhile (utime + stime from /proc over ZV_IDLE_SECONDS, 8),
// in % of one core. The window is drawn as on this machine unless ZELVASTACK_COMPOSITING says
// otherwise; the pointer opens each screen as a person does and then rests outside the window. The
// Dashboard is measured focused, with another application's window focused, and minimised; two
// states add a beam of their own: the Pallets screen with a status chosen, and the Build Pallet
// screen with a unit found. ZV_IDLE_SCREENS (a comma-separated list of screens) keeps those alone.
import { existsSync, readdirSync } from "node:fs";
import { test } from "vitest";
import { foundZvid, perpetualAnimations, type Perpetual } from "../probes";
import { cpuSeconds, loadAverage, useKeyboardApp, type ScreenLabel } from "../window";
import { zvidOf } from "./scanLoop";

const seconds = Number(process.env.ZV_IDLE_SECONDS ?? 8);
const only = process.env.ZV_IDLE_SCREENS?.split(",").map((screen) => screen.trim());
const { app, keys } = useKeyboardApp();
const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

/** Opens a screen from the sidebar with the pointer, then rests the pointer outside the window. */
async function visit(label: ScreenLabel) {
  await keys.activate();
  await app.goTo(label, keys);
  await keys.restOutside();
  await app.waitForColumn(70);
}

/** How the web view draws here: as ZELVASTACK_COMPOSITING says, else composited where there is a GPU. */
function drawing(): string {
  const told = process.env.ZELVASTACK_COMPOSITING;
  const gpu = existsSync("/dev/dri") && readdirSync("/dev/dri").some((name) => name.startsWith("renderD"));
  const composited = told === "on" || (told !== "off" && gpu);
  if (!composited) return "painted";
  return gpu ? "composited on the GPU" : "composited on the software rasteriser";
}

const describe = (running: Perpetual[]) =>
  running.length === 0
    ? "none"
    : running.map(({ name, slot, playState }) => `${name} on ${slot}${playState === "running" ? "" : ` (${playState})`}`).join(", ");

test(`idle CPU of the real window on each screen, over ${seconds} s`, async () => {
  const { browser } = app;
  const states: [ScreenLabel, string, () => Promise<void>][] = [
    ["Dashboard", "Dashboard", () => visit("Dashboard")],
    ["Pallets", "Pallets", () => visit("Pallets")],
    [
      "Pallets",
      "Pallets, a status chosen",
      async () => {
        await keys.click('[data-slot="status-tile"][data-id="SOLD"]');
        await keys.restOutside();
      },
    ],
    ["Build", "Build Pallet", () => visit("Build")],
    [
      "Build",
      "Build Pallet, a unit found",
      async () => {
        const zvid = zvidOf(1);
        await keys.type(`${zvid.toLowerCase()}\n`, 2);
        await app.waitFor(foundZvid, (found) => found === zvid, `the unit found for ${zvid}`);
      },
    ],
    ["Items", "Items", () => visit("Items")],
    ["Sales", "Sales", () => visit("Sales")],
    ["Reports", "Reports", () => visit("Reports")],
    ["Settings", "Settings", () => visit("Settings")],
    // Last: a pointer that reaches the column the moment the window is restored does not open it.
    [
      "Dashboard",
      "Dashboard, another window focused",
      async () => {
        await visit("Dashboard");
        await keys.focusAnotherWindow();
      },
    ],
    ["Dashboard", "Dashboard, minimised", () => keys.minimise()],
  ];
  const lines: string[] = [];
  for (const [screen, label, open] of states) {
    if (only && !only.includes(screen)) continue;
    await open();
    // The entrances are over, and the window has drawn its last frame of them.
    await sleep(2000);
    const running = await browser.execute(perpetualAnimations);
    const before = cpuSeconds(app);
    await sleep(seconds * 1000);
    const share = ((cpuSeconds(app) - before) / seconds) * 100;
    lines.push(`  ${label.padEnd(34)} ${share.toFixed(1).padStart(5)} %   ${describe(running)}`);
    process.stderr.write(`${lines.at(-1)}\n`);
  }
  console.log(
    [
      `Idle CPU of the real window, ${drawing()}, pointer outside it, ${seconds} s per state, % of one core; load average ${loadAverage()}`,
      `  ${"screen".padEnd(34)} ${"CPU".padStart(7)}   animations without end`,
      ...lines,
    ].join("\n"),
  );
});
