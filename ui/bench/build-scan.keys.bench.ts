// The Build Pallet scan loop from the display's own keyboard, at the pace of a person with a scanner:
// each code and its Enter typed as X11 key events, the unit found, then the Enter that adds it. No
// script of the benchmark runs in the page, which WebDriver only reads to know when to go on; a passive
// probe there times each Enter to the frame that shows its answer. Prints, every ZV_KEYS_MARK (250)
// units, the resident memory of the app's processes and the Enter-to-frame times of those units; then
// the growth per unit after the first mark, and the last mark's p95 against the second's.
import { test } from "vitest";
import { installFrameProbe, scanField, takeFrameTimes } from "../probes";
import { loadAverage, memoryLines, settledMemory, total, useKeyboardApp, type Mark } from "../window";
import { percentile, zvidOf } from "./scanLoop";

const units = Number(process.env.ZV_KEYS_UNITS ?? 2000);
const markEvery = Number(process.env.ZV_KEYS_MARK ?? 250);
const { app, keys } = useKeyboardApp();
// Each wait reads the page every 25 ms.
const often = { interval: 25 };

test(`Build Pallet scan loop from the display's keyboard, ${units} units`, async () => {
  const browser = app.browser;
  await app.goTo("Build");
  await app.waitFor(scanField, (field) => field.focused, "the identifier field to take the focus", often);
  await keys.pointTo(900, 400);
  await browser.execute(installFrameProbe);
  const p95s: number[] = [];

  const load = [loadAverage()];
  const marks: Mark[] = [{ units: 0, processes: await settledMemory(app) }];
  const began = Date.now();
  for (let unit = 1; unit <= units; unit += 1) {
    const zvid = zvidOf(unit);
    await app.scanUnit(zvid, keys, often);
    if (unit % markEvery === 0 || unit === units) {
      const taken = await browser.execute(takeFrameTimes);
      p95s.push(percentile((taken?.times ?? []).filter((time) => time.kind === "Enter").map((time) => time.ms), 95));
      marks.push({ units: unit, processes: await settledMemory(app) });
      load.push(loadAverage());
      process.stderr.write(`${memoryLines(marks).at(-1)}  Enter to frame p95 ${p95s.at(-1)!.toFixed(0)} ms (load ${loadAverage()})\n`);
    }
  }
  const seconds = (Date.now() - began) / 1000;
  const [, second, ...rest] = marks;
  const last = marks.at(-1)!;
  const afterFirst = second && rest.length > 0 ? (total(last.processes, "rss") - total(second.processes, "rss")) / (last.units - second.units) : NaN;
  console.log(
    [
      `Build Pallet scan loop from the display's keyboard: ${units} units added in ${seconds.toFixed(0)} s; load average ${load.join(" | ")}`,
      `resident memory of the app's processes (${marks[0].processes.map((process) => process.name).join(", ")}), 3 s after each mark:`,
      ...memoryLines(marks).map((line, index) => (index === 0 ? line : `${line}; Enter to frame p95 ${p95s[index - 1].toFixed(0)} ms`)),
      `growth per unit after unit ${second?.units}: ${afterFirst.toFixed(1)} KB; Enter to frame p95 of the last ${markEvery} units against units ${markEvery + 1}-${2 * markEvery}: ${(p95s.at(-1)! / p95s[1]).toFixed(2)}x`,
    ].join("\n"),
  );
});
