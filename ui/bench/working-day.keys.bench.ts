// A working day at the real window, from the display's own keyboard and pointer. Each round visits
// every screen from the sidebar, scans a pallet of ZV_DAY_UNITS (100) units, completes it, records a
// sale with a price typed key by key, marks it paid and shipped with a typed tracking number. Rounds
// repeat for ZV_DAY_MINUTES (15) of wall time, or ZV_DAY_ROUNDS. Every action is an X11 key or click;
// WebDriver only reads the page to know when to go on. Prints, for each round, the resident memory of
// the app's processes once the round has settled and the p95 of the time from each Enter and click to
// the first frame rendered after the change it brought.
import { test } from "vitest";
import { firstCells, firstRowText, foundZvid, scanField } from "../probes";
import { x11Of, type X11 } from "../keyboard/x11";
import { useApp, waitForSidebar, type Browser } from "../webdriver/app";
import { installFrameProbe, takeFrameTimes, type FrameTime } from "./frameProbe";
import { settledMemory, total } from "./memory";
import { loadAverage, percentile, zvidOf } from "./scanLoop";

const unitsPerRound = Number(process.env.ZV_DAY_UNITS ?? 100);
const minutes = Number(process.env.ZV_DAY_MINUTES ?? 15);
const maxRounds = Number(process.env.ZV_DAY_ROUNDS ?? Infinity);
const app = useApp();

// The pallet the Build screen opens with, and the pallet and customer each sale takes, from the samples.
const buildTitle = "Mixed Electronics #042";
const soldPallet = { initial: "t", value: "5", name: "TV Lot #003" };
const buyer = { initial: "j", value: "3" };
// The last dialog's backdrop, whatever else (a tooltip) the body holds after it.
const backdrop = '[data-slot="modal-backdrop"]';
const topDialog = `${backdrop}:not(:has(~ ${backdrop})) [role="dialog"]`;

/** Waits until `read` gives what `done` accepts; on a timeout, says what was awaited and what was read last. */
async function until<T>(browser: Browser, read: () => Promise<T>, done: (value: T) => boolean, what: string, timeout = 30_000) {
  let last: T | undefined;
  await browser
    .waitUntil(async () => done((last = await read())), { timeout, interval: 25 })
    .catch(() => {
      throw new Error(`waited ${timeout / 1000} s for ${what}; last read ${JSON.stringify(last)}`);
    });
}

/** In the page: where the control among `selector` named `name` is, and whether a click there reaches it. */
function controlAt(selector: string, name: string) {
  const controls = [...document.querySelectorAll<HTMLElement>(selector)];
  // The name a person reads: its own label, the label of its field, or its text.
  const nameOf = (control: HTMLElement) =>
    control.getAttribute("aria-label") ??
    ((control.getAttribute("aria-labelledby") ?? "")
      .split(" ")
      .map((id) => document.getElementById(id)?.textContent?.trim() ?? "")
      .join(" ")
      .trim() ||
      (control.textContent?.trim() ?? ""));
  const control = controls.find((each) => nameOf(each) === name);
  if (!control) return { found: false as const, names: controls.map(nameOf).slice(0, 20) };
  const box = control.getBoundingClientRect();
  const x = Math.round(box.left + box.width / 2);
  const y = Math.round(box.top + box.height / 2);
  const hit = document.elementFromPoint(x, y);
  return {
    found: true as const,
    x,
    y,
    reachable: x > 0 && y > 0 && x < innerWidth && y < innerHeight && hit !== null && control.contains(hit),
    enabled: !(control as HTMLButtonElement).disabled,
  };
}

/** In the page: the title of the topmost dialog and whether it holds the focus, or null without one. */
function topDialogState(): [string, boolean] | null {
  const top = [...document.querySelectorAll('[role="dialog"]')].at(-1);
  return top ? [top.querySelector("h2")?.textContent ?? "", top.contains(document.activeElement)] : null;
}

/** In the page: the value of the field named `label` in the topmost dialog, and whether it is focused. */
function dialogField(label: string) {
  const top = [...document.querySelectorAll('[role="dialog"]')].at(-1);
  const field = [...(top?.querySelectorAll<HTMLInputElement | HTMLSelectElement>("input, select") ?? [])].find(
    (each) => document.getElementById(each.getAttribute("aria-labelledby") ?? "")?.textContent?.trim() === label,
  );
  return field ? { value: field.value, focused: field === document.activeElement } : null;
}

const mainTitle = () => document.querySelector("main h1")?.textContent ?? null;
const pathOf = () => location.pathname;

type Round = { round: number; units: number; seconds: number; rss: number; times: FrameTime[]; unanswered: number };

const p95 = (times: FrameTime[], kind?: FrameTime["kind"]) =>
  percentile(times.filter((time) => kind === undefined || time.kind === kind).map((time) => time.ms), 95);

const header = " round  units   time    resident  since round 1   events   p50 ms  p95 ms  Enter p95  click p95  queued p95";

function line(round: Round, first: Round | undefined): string {
  const mb = (kb: number) => (kb / 1024).toFixed(1);
  const growth = first ? `${round.rss >= first.rss ? "+" : ""}${mb(round.rss - first.rss)} MB` : "";
  const ms = (value: number) => (Number.isNaN(value) ? "-" : value.toFixed(1));
  const all = round.times.map((time) => time.ms);
  return [
    String(round.round).padStart(6),
    String(round.units).padStart(6),
    `${round.seconds.toFixed(0)} s`.padStart(6),
    `${mb(round.rss)} MB`.padStart(11),
    growth.padStart(15),
    `${all.length}${round.unanswered ? `+${round.unanswered}` : ""}`.padStart(8),
    ms(percentile(all, 50)).padStart(8),
    ms(percentile(all, 95)).padStart(7),
    ms(p95(round.times, "Enter")).padStart(10),
    ms(p95(round.times, "click")).padStart(10),
    ms(percentile(round.times.map((time) => time.queued), 95)).padStart(11),
  ].join("  ");
}

test(`a working day from the display's keyboard and pointer: rounds of ${unitsPerRound} units for ${minutes} min`, async () => {
  const browser = app.browser;
  const keys: X11 = await x11Of(app);
  const read = <T>(probe: (...args: string[]) => T, ...args: string[]) => () => browser.execute(probe, ...args) as Promise<T>;

  /** Clicks the control once it stands still where a click reaches it. */
  async function click(selector: string, name: string) {
    let last = "";
    await until(
      browser,
      read(controlAt, selector, name),
      (control) => {
        const now = JSON.stringify(control);
        const ready = control.found && control.reachable && control.enabled && now === last;
        last = now;
        return ready;
      },
      `"${name}" among ${selector} to stand still within reach`,
    );
    const { x, y } = JSON.parse(last) as { x: number; y: number };
    await keys.stream([{ click: { x, y } }], 0);
  }

  async function dialogOpen(title: string) {
    await until(browser, read(topDialogState), (state) => state?.[0] === title && state[1], `the dialog "${title}" open with the focus`);
  }

  async function dialogsClosed(after: string) {
    await until(browser, read(topDialogState), (state) => state === null, `every dialog closed after ${after}`);
  }

  async function screen(path: string, title: string) {
    await until(browser, read(pathOf), (now) => now === path, `the path ${path}`);
    await until(browser, read(mainTitle), (now) => now === title, `the title "${title}" on ${path}`);
  }

  /** Opens the column with the pointer, clicks the link, and leaves the column to close. */
  async function visit(link: string, path: string, title: string) {
    await keys.pointTo(35, 400);
    await waitForSidebar(browser, 300);
    await click("aside nav a", link);
    await screen(path, title);
    await keys.pointTo(900, 400);
    await waitForSidebar(browser, 70);
  }

  async function typeInto(label: string, text: string) {
    await keys.press("ctrl+a");
    await keys.type(text, 20);
    await until(browser, read(dialogField, label), (field) => field?.value === text, `"${text}" in the field ${label}`);
  }

  async function choose(label: string, initial: string, value: string) {
    await until(browser, read(dialogField, label), (field) => field?.focused === true, `the focus on ${label}`);
    await keys.type(initial, 20);
    await until(browser, read(dialogField, label), (field) => field?.value === value, `option ${value} of ${label} chosen by its initial`);
  }

  let scanned = 0;

  async function buildPallet(round: number) {
    await visit("Build", "/build", buildTitle);
    await until(browser, read(scanField), (field) => field.focused && field.text === "", "the identifier field, empty and focused");
    for (let unit = 1; unit <= unitsPerRound; unit += 1) {
      const zvid = zvidOf((round - 1) * unitsPerRound + unit);
      await keys.type(`${zvid.toLowerCase()}\n`, 2);
      await until(browser, read(foundZvid), (found) => found === zvid, `the unit found for ${zvid}`);
      await keys.type("\n", 2);
      await until(browser, read(firstCells), (cells) => cells[0] === zvid, `the first row after adding ${zvid}`);
      scanned += 1;
    }
    await click("main button", "Mark Complete");
    await dialogOpen("Complete Pallet");
    await click(`${topDialog} button`, "Complete Pallet");
    await screen("/pallets/1", "Pallets");
    await dialogsClosed("Complete Pallet");
  }

  async function sellAndShip(round: number) {
    await visit("Sales", "/sales", "Sales");
    await click("main button", "Record Sale");
    await dialogOpen("Record Sale");
    await choose("Pallet", soldPallet.initial, soldPallet.value);
    await keys.press("Tab");
    await choose("Customer", buyer.initial, buyer.value);
    await click(`${topDialog} input`, "Sale Price");
    await until(browser, read(dialogField, "Sale Price"), (field) => field?.focused === true, "the focus on Sale Price");
    await typeInto("Sale Price", `${7000 + round}.50`);
    await click(`${topDialog} button`, "Record Sale");
    await dialogsClosed("Record Sale");
    const firstRow = read(firstRowText);
    await until(browser, firstRow, (text) => text.includes(soldPallet.name) && text.includes("PENDING"), `the sale of ${soldPallet.name} first, pending`);

    await click("tbody tr:first-child button", "Mark as Paid");
    await until(browser, firstRow, (text) => text.includes("Ready to Ship"), "the first sale paid and ready to ship");
    await click("tbody tr:first-child button", "Mark as Shipped");
    await dialogOpen("Mark as Shipped");
    const tracking = `trk-${String(round).padStart(4, "0")}-day`;
    await until(browser, read(dialogField, "Tracking Number (optional)"), (field) => field?.focused === true, "the focus on the tracking number");
    await typeInto("Tracking Number (optional)", tracking);
    await click(`${topDialog} button`, "Mark Shipped");
    await dialogsClosed("Mark Shipped");
    await until(browser, firstRow, (text) => text.includes("Shipped") && text.includes(tracking), `the first sale shipped with ${tracking}`);
  }

  await browser.execute(installFrameProbe);
  const rounds: Round[] = [];
  const began = Date.now();
  while (rounds.length < maxRounds && (Date.now() - began) / 60_000 < minutes) {
    const round = rounds.length + 1;
    const start = Date.now();
    await visit("Dashboard", "/", "Dashboard");
    await visit("Pallets", "/pallets", "Pallets");
    await buildPallet(round);
    await visit("Items", "/items", "Items");
    await sellAndShip(round);
    await visit("Reports", "/reports", "Reports");
    await visit("Settings", "/settings", "Settings");
    const seconds = (Date.now() - start) / 1000;
    const rss = total(await settledMemory(app), "rss");
    const taken = await browser.execute(takeFrameTimes);
    if (taken === null) throw new Error("the frame probe is gone: the page was loaded anew");
    rounds.push({ round, units: scanned, seconds, rss, ...taken });
    if (round === 1) process.stdout.write(`${header}\n`);
    process.stdout.write(`${line(rounds[round - 1], rounds[0])}  (load ${loadAverage()})\n`);
  }

  const [, second] = rounds;
  const last = rounds.at(-1)!;
  const ratio = (a: number, b: number) => (b > 0 ? (a / b).toFixed(2) : "-");
  console.log(
    [
      `Working day from the display's keyboard and pointer: ${rounds.length} rounds of ${unitsPerRound} units in ${((Date.now() - began) / 60_000).toFixed(1)} min`,
      "resident memory of the app's processes 3 s after each round; time from each Enter and click to the first frame after its change:",
      header,
      ...rounds.map((round) => line(round, rounds[0])),
      second
        ? `round ${last.round} against round 2: resident memory ${ratio(last.rss, second.rss)}x, frame p95 ${ratio(p95(last.times), p95(second.times))}x`
        : "a single round: no ratio to round 2",
    ].join("\n"),
  );
});
