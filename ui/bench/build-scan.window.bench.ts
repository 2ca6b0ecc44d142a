// The Build Pallet scan loop in the real window (the automation build under WebDriver): the same loop
// as in Chromium, the second Enter sent as a real key, frames timed in the page. Prints the frame
// figures per 500 units and the resident memory of the app's processes (the app and its WebKit
// processes) against the units added, every ZV_BENCH_MARK (500) units. JavaScriptCore's generational
// collector keeps what survives its young collections until a full one, which may not come within the
// run: JSC_useGenerationalGC=false in the environment makes every collection full, so that the
// figures show memory still in use rather than garbage not yet collected.
import { Key } from "webdriverio";
import { test } from "vitest";
import { installScanner, nextScan, scanField, scansSettled, scanTimes } from "../probes";
import { loadAverage, memoryLines, settledMemory, total, useApp, type Mark } from "../window";
import { BAND, bandTable, lastBand, zvidOf } from "./scanLoop";

const units = Number(process.env.ZV_BENCH_UNITS ?? 5000);
const markEvery = Number(process.env.ZV_BENCH_MARK ?? BAND);
const app = useApp();

test(`Build Pallet scan loop in the real window, ${units} units`, async () => {
  const browser = app.browser;
  await app.goTo("Build");
  await app.waitFor(scanField, (field) => field.focused, "the identifier field to take the focus", { timeout: 30_000 });
  await browser.execute(installScanner);
  await browser.$("aside").moveTo({ xOffset: 600 });

  const load = [loadAverage()];
  const marks: Mark[] = [{ units: 0, processes: await settledMemory(app) }];
  const began = Date.now();
  for (let unit = 1; unit <= units; unit += 1) {
    await browser.execute(nextScan, zvidOf(unit));
    await browser.keys(Key.Enter);
    if (unit % markEvery === 0 || unit === units) {
      await browser.execute(scansSettled);
      marks.push({ units: unit, processes: await settledMemory(app) });
      load.push(loadAverage());
      process.stderr.write(`${lastBand(await browser.execute(scanTimes))}  ${(total(marks.at(-1)!.processes, "rss") / 1024).toFixed(0)} MB  (load ${loadAverage()})\n`);
    }
  }
  const seconds = (Date.now() - began) / 1000;
  const times = await browser.execute(scanTimes);

  const lines = [
    `Build Pallet scan loop in the real window: ${units} units added in ${seconds.toFixed(0)} s; load average ${load.join(" | ")}`,
    "second Enter -> frame that shows the new row, per 500 units:",
    ...bandTable(times),
    `resident memory of the app's processes (${marks[0].processes.map((process) => process.name).join(", ")}), 3 s after the last scan:`,
    ...memoryLines(marks),
  ];
  console.log(lines.join("\n"));
});
