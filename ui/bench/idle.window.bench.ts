// What the real window costs left alone on each screen: every animation in the page that never ends,
// and the CPU the app's processes spend meanwhile (utime + stime from /proc over ZV_IDLE_SECONDS, 8),
// in % of one core. The window is focused and drawn as on this machine (painted without a GPU); the
// pointer opens each screen as a person does and then rests outside the window. Two states add a
// beam of their own: the Pallets screen with a status chosen, and the Build Pallet screen with a unit
// found. scripts/idle-cpu.sh gives the Dashboard's figures focused, unfocused and minimised.
import { test } from "vitest";
import { foundZvid, perpetualAnimations, type Perpetual } from "../probes";
import { cpuSeconds, loadAverage, useKeyboardApp, type ScreenLabel } from "../window";
import { zvidOf } from "./scanLoop";

const seconds = Number(process.env.ZV_IDLE_SECONDS ?? 8);
const { app, keys } = useKeyboardApp();
const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

/** Opens a screen from the sidebar with the pointer, then rests the pointer outside the window. */
async function visit(label: ScreenLabel) {
  await app.goTo(label, keys);
  await keys.restOutside();
  await app.waitForColumn(70);
}

const describe = (running: Perpetual[]) =>
  running.length === 0
    ? "none"
    : running.map(({ name, slot, playState }) => `${name} on ${slot}${playState === "running" ? "" : ` (${playState})`}`).join(", ");

test(`idle CPU of the real window on each screen, over ${seconds} s`, async () => {
  const { browser } = app;
  const states: [string, () => Promise<void>][] = [
    ["Dashboard", () => visit("Dashboard")],
    ["Pallets", () => visit("Pallets")],
    [
      "Pallets, a status chosen",
      async () => {
        await keys.click('[data-slot="status-tile"][data-id="SOLD"]');
        await keys.restOutside();
      },
    ],
    ["Build Pallet", () => visit("Build")],
    [
      "Build Pallet, a unit found",
      async () => {
        const zvid = zvidOf(1);
        await keys.type(`${zvid.toLowerCase()}\n`, 2);
        await app.waitFor(foundZvid, (found) => found === zvid, `the unit found for ${zvid}`);
      },
    ],
    ["Items", () => visit("Items")],
    ["Sales", () => visit("Sales")],
    ["Reports", () => visit("Reports")],
    ["Settings", () => visit("Settings")],
  ];
  const lines: string[] = [];
  for (const [label, open] of states) {
    await open();
    // The entrances are over, and the window has drawn its last frame of them.
    await sleep(2000);
    const running = await browser.execute(perpetualAnimations);
    const before = cpuSeconds(app);
    await sleep(seconds * 1000);
    const share = ((cpuSeconds(app) - before) / seconds) * 100;
    lines.push(`  ${label.padEnd(28)} ${share.toFixed(1).padStart(5)} %   ${describe(running)}`);
    process.stderr.write(`${lines.at(-1)}\n`);
  }
  console.log(
    [
      `Idle CPU of the real window, focused, pointer outside it, ${seconds} s per screen, % of one core; load average ${loadAverage()}`,
      `  ${"screen".padEnd(28)} ${"CPU".padStart(7)}   animations without end`,
      ...lines,
    ].join("\n"),
  );
});
