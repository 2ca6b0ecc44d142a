// The Build Pallet scan loop in the real window (the automation build under WebDriver): the same loop
// as in Chromium, the second Enter sent as a real key, frames timed in the page. Prints the frame
// figures per 500 units and the resident memory of the app's processes (the app and its WebKit
// processes) against the units added, every ZV_BENCH_MARK (500) units. JavaScriptCore's generational
// collector keeps what survives its young collections until a full one, which may not come within the
// run: JSC_useGenerationalGC=false in the environment makes every collection full, so that the
// figures show memory still in use rather than garbage not yet collected.
import { readFileSync, readdirSync } from "node:fs";
import { Key } from "webdriverio";
import { test } from "vitest";
import { scanField } from "../e2e/probes";
import { clickSidebarLink, useApp, waitForPath } from "../webdriver/app";
import { BAND, bandTable, lastBand, installScanner, loadAverage, zvidOf, type ScanTiming } from "./scanLoop";

const units = Number(process.env.ZV_BENCH_UNITS ?? 5000);
const markEvery = Number(process.env.ZV_BENCH_MARK ?? BAND);
const app = useApp();
const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

function descendants(pid: number): number[] {
  let children: number[] = [];
  try {
    for (const task of readdirSync(`/proc/${pid}/task`)) {
      children = children.concat(readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").split(" ").filter(Boolean).map(Number));
    }
  } catch {
    return [];
  }
  return [pid, ...children.flatMap(descendants)];
}

type Process = { name: string; rss: number; anonymous: number; shared: number };

/** Resident memory of each process of the app, in KB: all of it, its anonymous pages and its shared memory. */
function residentMemory(): Process[] {
  return app.driver.apps().flatMap(descendants).flatMap((pid) => {
    try {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
      const field = (name: string) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(rollup)?.[1] ?? 0);
      const name = readFileSync(`/proc/${pid}/comm`, "utf8").trim();
      return [{ name, rss: field("Rss"), anonymous: field("Anonymous"), shared: field("Pss_Shmem") }];
    } catch {
      return [];
    }
  });
}

/** After the page has settled: the app's processes' memory. */
async function settledMemory(): Promise<Process[]> {
  await sleep(3000);
  return residentMemory();
}

const total = (processes: Process[], key: keyof Omit<Process, "name">) => processes.reduce((sum, process) => sum + process[key], 0);

test(`Build Pallet scan loop in the real window, ${units} units`, async () => {
  const browser = app.browser;
  await clickSidebarLink(browser, "Build");
  await waitForPath(browser, "/build");
  await browser.waitUntil(async () => (await browser.execute(scanField)).focused, {
    timeout: 30_000,
    timeoutMsg: "the identifier field did not take the focus",
  });
  await browser.execute(installScanner);
  await browser.$("aside").moveTo({ xOffset: 600 });

  const load = [loadAverage()];
  const marks = [{ units: 0, processes: await settledMemory() }];
  const began = Date.now();
  for (let unit = 1; unit <= units; unit += 1) {
    await browser.execute((zvid) => window.zvScanner!.next(zvid), zvidOf(unit));
    await browser.keys(Key.Enter);
    if (unit % markEvery === 0 || unit === units) {
      await browser.execute(() => window.zvScanner!.settled());
      marks.push({ units: unit, processes: await settledMemory() });
      load.push(loadAverage());
      process.stderr.write(`${lastBand(await browser.execute(() => window.zvScanner!.results as ScanTiming[]))}  ${(total(marks.at(-1)!.processes, "rss") / 1024).toFixed(0)} MB  (load ${loadAverage()})\n`);
    }
  }
  const seconds = (Date.now() - began) / 1000;
  const times = await browser.execute(() => window.zvScanner!.results as ScanTiming[]);

  const [first] = marks;
  const perUnit = (mark: (typeof marks)[number], key: keyof Omit<Process, "name">) =>
    `${((total(mark.processes, key) - total(first.processes, key)) / mark.units).toFixed(1).padStart(6)} KB`;
  const lines = [
    `Build Pallet scan loop in the real window: ${units} units added in ${seconds.toFixed(0)} s; load average ${load.join(" | ")}`,
    "second Enter -> frame that shows the new row, per 500 units:",
    ...bandTable(times),
    `resident memory of the app's processes (${first.processes.map((process) => process.name).join(", ")}), 3 s after the last scan:`,
    `      0 units  ${(total(first.processes, "rss") / 1024).toFixed(0).padStart(5)} MB`,
    ...marks.slice(1).map(
      (mark) =>
        `  ${String(mark.units).padStart(5)} units  ${(total(mark.processes, "rss") / 1024).toFixed(0).padStart(5)} MB  per added unit ${perUnit(mark, "rss")} (anonymous ${perUnit(mark, "anonymous")}, shared memory ${perUnit(mark, "shared")}); ${mark.processes.map((process) => `${process.name} ${(process.rss / 1024).toFixed(0)} MB`).join(", ")}`,
    ),
  ];
  console.log(lines.join("\n"));
});
