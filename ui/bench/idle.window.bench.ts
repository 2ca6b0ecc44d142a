// What the real window costs left alone on each screen: every animation in the page that never ends,
// and the CPU the app's processes spend meanwhile (utime + stime from /proc over ZV_IDLE_SECONDS, 8),
// in % of one core. The window is focused and drawn as on this machine (painted without a GPU); the
// pointer opens each screen as a person does and then rests outside the window. Two states add a
// beam of their own: the Pallets screen with a status chosen, and the Build Pallet screen with a unit
// found. scripts/idle-cpu.sh gives the Dashboard's figures focused, unfocused and minimised.
import { execFile } from "node:child_process";
import { readFileSync } from "node:fs";
import { promisify } from "node:util";
import { test } from "vitest";
import { foundZvid, perpetualAnimations, type Perpetual } from "../probes";
import { x11Of, type X11 } from "../keyboard/x11";
import { useApp, waitForPath, waitForScreenLoaded, waitForSidebar, type Browser } from "../webdriver/app";
import { descendants } from "./memory";
import { loadAverage, zvidOf } from "./scanLoop";

const seconds = Number(process.env.ZV_IDLE_SECONDS ?? 8);
const app = useApp();
const run = promisify(execFile);
const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

/** utime + stime of the app's processes, in s. */
function cpuSeconds(): number {
  const hz = 100;
  return app.driver
    .apps()
    .flatMap(descendants)
    .reduce((sum, pid) => {
      try {
        const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
        const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
        return sum + (Number(fields[11]) + Number(fields[12])) / hz;
      } catch {
        return sum;
      }
    }, 0);
}

/** The centre of the first element `selector` matches, in the window's inner coordinates. */
async function centreOf(browser: Browser, selector: string): Promise<[number, number]> {
  const centre = await browser.execute((found: string) => {
    const box = document.querySelector(found)?.getBoundingClientRect();
    return box ? [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)] : null;
  }, selector);
  if (!centre) throw new Error(`nothing matches ${selector}`);
  return centre as [number, number];
}

/** Moves the display's pointer onto `selector` and clicks there, as a person does. */
async function click(keys: X11, selector: string) {
  const [x, y] = await centreOf(app.browser, selector);
  await keys.pointTo(x, y);
  await run("xdotool", ["click", "1"]);
}

/** Opens a screen from the sidebar with the pointer, then rests the pointer outside the window. */
async function visit(keys: X11, label: string, path: string) {
  const { browser } = app;
  await keys.pointTo(35, 400);
  await waitForSidebar(browser, 300);
  const link = await browser.execute(
    (name: string) => [...document.querySelectorAll("aside nav a")].findIndex((a) => a.textContent?.trim() === name) + 1,
    label,
  );
  await click(keys, `aside nav a:nth-of-type(${link})`);
  await waitForPath(browser, path);
  await run("xdotool", ["mousemove", "0", "0"]);
  await waitForSidebar(browser, 70);
  await waitForScreenLoaded(browser);
}

const describe = (running: Perpetual[]) =>
  running.length === 0
    ? "none"
    : running.map(({ name, slot, playState }) => `${name} on ${slot}${playState === "running" ? "" : ` (${playState})`}`).join(", ");

test(`idle CPU of the real window on each screen, over ${seconds} s`, async () => {
  const { browser } = app;
  const keys = await x11Of(app);
  const states: [string, () => Promise<void>][] = [
    ["Dashboard", () => visit(keys, "Dashboard", "/")],
    ["Pallets", () => visit(keys, "Pallets", "/pallets")],
    [
      "Pallets, a status chosen",
      async () => {
        await click(keys, '[data-slot="status-tile"][data-id="SOLD"]');
        await run("xdotool", ["mousemove", "0", "0"]);
      },
    ],
    ["Build Pallet", () => visit(keys, "Build", "/build")],
    [
      "Build Pallet, a unit found",
      async () => {
        const zvid = zvidOf(1);
        await keys.type(`${zvid.toLowerCase()}\n`, 2);
        await browser.waitUntil(async () => (await browser.execute(foundZvid)) === zvid, { timeout: 20_000 });
      },
    ],
    ["Items", () => visit(keys, "Items", "/items")],
    ["Sales", () => visit(keys, "Sales", "/sales")],
    ["Reports", () => visit(keys, "Reports", "/reports")],
    ["Settings", () => visit(keys, "Settings", "/settings")],
  ];
  const lines: string[] = [];
  for (const [label, open] of states) {
    await open();
    // The entrances are over, and the window has drawn its last frame of them.
    await sleep(2000);
    const running = await browser.execute(perpetualAnimations);
    const before = cpuSeconds();
    await sleep(seconds * 1000);
    const share = ((cpuSeconds() - before) / seconds) * 100;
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
