// The Build Pallet scan loop from the display's own keyboard, at the pace of a person with a scanner:
// each code and its Enter typed as X11 key events, the unit found, then the Enter that adds it. No
// script of the benchmark runs in the page, which WebDriver only reads to know when to go on. Prints
// the resident memory of the app's processes against the units added, every ZV_KEYS_MARK (250) units.
import { test } from "vitest";
import { firstCells, foundZvid, scanField } from "../e2e/probes";
import { x11Of } from "../keyboard/x11";
import { clickSidebarLink, useApp, waitForPath, type Browser } from "../webdriver/app";
import { memoryLines, settledMemory, type Mark } from "./memory";
import { loadAverage, zvidOf } from "./scanLoop";

const units = Number(process.env.ZV_KEYS_UNITS ?? 1000);
const markEvery = Number(process.env.ZV_KEYS_MARK ?? 250);
const app = useApp();

async function until<T>(browser: Browser, read: () => T, done: (value: T) => boolean, what: string) {
  let last: T | undefined;
  await browser.waitUntil(async () => done((last = (await browser.execute(read)) as T)), {
    timeout: 20_000,
    interval: 25,
    timeoutMsg: `${what}: ${JSON.stringify(last)}`,
  });
}

test(`Build Pallet scan loop from the display's keyboard, ${units} units`, async () => {
  const browser = app.browser;
  const keys = await x11Of(app);
  await clickSidebarLink(browser, "Build");
  await waitForPath(browser, "/build");
  await until(browser, scanField, (field) => field.focused, "the identifier field");
  await keys.pointTo(900, 400);

  const load = [loadAverage()];
  const marks: Mark[] = [{ units: 0, processes: await settledMemory(app) }];
  const began = Date.now();
  for (let unit = 1; unit <= units; unit += 1) {
    const zvid = zvidOf(unit);
    await keys.type(`${zvid.toLowerCase()}\n`, 2);
    await until(browser, foundZvid, (found) => found === zvid, `the unit found for ${zvid}`);
    await keys.type("\n", 2);
    await until(browser, firstCells, (cells) => cells[0] === zvid, `the first row after adding ${zvid}`);
    if (unit % markEvery === 0 || unit === units) {
      marks.push({ units: unit, processes: await settledMemory(app) });
      load.push(loadAverage());
      process.stderr.write(`${memoryLines(marks).at(-1)}  (load ${loadAverage()})\n`);
    }
  }
  const seconds = (Date.now() - began) / 1000;
  console.log(
    [
      `Build Pallet scan loop from the display's keyboard: ${units} units added in ${seconds.toFixed(0)} s; load average ${load.join(" | ")}`,
      `resident memory of the app's processes (${marks[0].processes.map((process) => process.name).join(", ")}), 3 s after each mark:`,
      ...memoryLines(marks),
    ].join("\n"),
  );
});
