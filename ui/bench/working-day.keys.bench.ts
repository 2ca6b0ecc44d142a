// A working day at the real window, from the display's own keyboard and pointer. Each round visits
// every screen from the sidebar, scans a pallet of ZV_DAY_UNITS (100) units, completes it, records a
// sale with a price typed key by key, marks it paid and shipped with a typed tracking number. Rounds
// repeat for ZV_DAY_MINUTES (15) of wall time, or ZV_DAY_ROUNDS. Every action is an X11 key or click;
// WebDriver only reads the page to know when to go on. Prints, for each round, the resident memory of
// the app's processes once the round has settled and the p95 of the time from each Enter and click to
// the first frame rendered after the change it brought.
import { test } from "vitest";
import { dialogField, firstRowText, type FrameTime, installFrameProbe, scanField, screens, takeFrameTimes, topDialogSelector } from "../probes";
import { loadAverage, settledMemory, total, useKeyboardApp } from "../window";
import { percentile, zvidOf } from "./scanLoop";

const unitsPerRound = Number(process.env.ZV_DAY_UNITS ?? 100);
const minutes = Number(process.env.ZV_DAY_MINUTES ?? 15);
const maxRounds = Number(process.env.ZV_DAY_ROUNDS ?? Infinity);
const { app, keys } = useKeyboardApp();

// The pallet the Build screen opens with, and the pallet and customer each sale takes, from the samples.
const buildTitle = "Mixed Electronics #042";
const soldPallet = { initial: "t", value: "5", name: "TV Lot #003" };
const buyer = { initial: "j", value: "3" };
// Each wait reads the page every 25 ms for up to 30 s.
const day = { timeout: 30_000, interval: 25 };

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

  const fieldFocused = (label: string) =>
    app.waitFor(dialogField, (field) => field?.focused === true, `the focus on ${label}`, { ...day, args: [label, topDialogSelector] });

  async function typeInto(label: string, text: string) {
    await keys.press("ctrl+a");
    await keys.type(text, 20);
    await app.waitFor(dialogField, (field) => field?.value === text, `"${text}" in the field ${label}`, { ...day, args: [label, topDialogSelector] });
  }

  async function choose(label: string, initial: string, value: string) {
    await fieldFocused(label);
    await keys.type(initial, 20);
    await app.waitFor(dialogField, (field) => field?.value === value, `option ${value} of ${label} chosen by its initial`, {
      ...day,
      args: [label, topDialogSelector],
    });
  }

  let scanned = 0;

  async function buildPallet(round: number) {
    await app.visit("Build", keys);
    await app.waitForScreen(screens.Build.path, buildTitle, day);
    await app.waitFor(scanField, (field) => field.focused && field.text === "", "the identifier field, empty and focused", day);
    for (let unit = 1; unit <= unitsPerRound; unit += 1) {
      const zvid = zvidOf((round - 1) * unitsPerRound + unit);
      await app.scanUnit(zvid, keys, day);
      scanned += 1;
    }
    await keys.click("main button", "Mark Complete");
    await app.waitForDialog("Complete Pallet", day);
    await keys.click(`${topDialogSelector} button`, "Complete Pallet");
    await app.waitForScreen("/pallets/1", "Pallets", day);
    await app.waitForDialog(null, day);
  }

  async function sellAndShip(round: number) {
    await app.visit("Sales", keys);
    await keys.click("main button", "Record Sale");
    await app.waitForDialog("Record Sale", day);
    await choose("Pallet", soldPallet.initial, soldPallet.value);
    await keys.press("Tab");
    await choose("Customer", buyer.initial, buyer.value);
    await keys.click(`${topDialogSelector} input`, "Sale Price");
    await fieldFocused("Sale Price");
    await typeInto("Sale Price", `${7000 + round}.50`);
    await keys.click(`${topDialogSelector} button`, "Record Sale");
    await app.waitForDialog(null, day);
    const firstRowReads = (accept: (text: string) => boolean, what: string) => app.waitFor(firstRowText, accept, what, day);
    await firstRowReads((text) => text.includes(soldPallet.name) && text.includes("PENDING"), `the sale of ${soldPallet.name} first, pending`);

    await keys.click("tbody tr:first-child button", "Mark as Paid");
    await firstRowReads((text) => text.includes("Ready to Ship"), "the first sale paid and ready to ship");
    await keys.click("tbody tr:first-child button", "Mark as Shipped");
    await app.waitForDialog("Mark as Shipped", day);
    const tracking = `trk-${String(round).padStart(4, "0")}-day`;
    await fieldFocused("Tracking Number (optional)");
    await typeInto("Tracking Number (optional)", tracking);
    await keys.click(`${topDialogSelector} button`, "Mark Shipped");
    await app.waitForDialog(null, day);
    await firstRowReads((text) => text.includes("Shipped") && text.includes(tracking), `the first sale shipped with ${tracking}`);
  }

  await browser.execute(installFrameProbe);
  const rounds: Round[] = [];
  const began = Date.now();
  while (rounds.length < maxRounds && (Date.now() - began) / 60_000 < minutes) {
    const round = rounds.length + 1;
    const start = Date.now();
    await app.visit("Dashboard", keys);
    await app.visit("Pallets", keys);
    await buildPallet(round);
    await app.visit("Items", keys);
    await sellAndShip(round);
    await app.visit("Reports", keys);
    await app.visit("Settings", keys);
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
