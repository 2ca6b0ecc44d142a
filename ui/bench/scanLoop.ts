import { readFileSync } from "node:fs";

// The Build Pallet scan loop as both benchmarks drive it. The functions marked "in the page" are
// sent to the browser as source text, so they use nothing from this module.

/** One scan, in ms from the second Enter going down. */
export type ScanTiming = {
  /** The new row is in the document. */
  row: number;
  /** The first frame with the row in it has been rendered (a task posted from its animation frame ran). */
  frame: number;
  /** The page's own work in that span: until the row is in, plus the frame's callbacks, style, layout and paint. */
  work: number;
};

type Scanner = {
  results: ScanTiming[];
  next: (zvid: string) => Promise<void>;
  /** Resolves once the last scan's frame has been timed. */
  settled: () => Promise<void>;
};

declare global {
  interface Window {
    zvScanner?: Scanner;
  }
}

/**
 * In the page, once on /build: the lookup answers at once instead of after 300 ms (it is not part of
 * the timed span, and it would make 5,000 units take half an hour), and `zvScanner.next(zvid)` waits
 * for the previous scan's frame, types `zvid`, looks it up with a first Enter and waits until the
 * unit is found, ready for the second Enter, which the benchmark sends as a real key.
 */
export function installScanner(): void {
  const wait = window.setTimeout.bind(window);
  window.setTimeout = ((callback: () => void, delay?: number, ...rest: unknown[]) =>
    wait(callback, delay === 300 ? 0 : delay, ...rest)) as typeof window.setTimeout;

  const field = () => document.querySelector<HTMLInputElement>('input[aria-label="ZVID"]')!;
  const frame = () => new Promise<number>((resolve) => requestAnimationFrame(() => resolve(performance.now())));
  const task = () =>
    new Promise<number>((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now());
      channel.port2.postMessage(null);
    });

  let armed: { zvid: string; start: number; done: Promise<void>; resolve: () => void } | null = null;
  const results: ScanTiming[] = [];

  document.addEventListener(
    "keydown",
    (event) => {
      if (event.key === "Enter" && event.isTrusted && armed !== null && armed.start === 0) armed.start = performance.now();
    },
    true,
  );
  new MutationObserver((records) => {
    const scan = armed;
    if (scan === null || scan.start === 0) return;
    const shown = records.some((record) =>
      [...record.addedNodes].some(
        (node) => node instanceof Element && node.textContent?.includes(scan.zvid) && (node.matches("tr") || node.querySelector("tr") !== null),
      ),
    );
    if (!shown) return;
    armed = null;
    const row = performance.now() - scan.start;
    void frame().then(async (frameStart) => {
      const rendered = await task();
      results.push({ row, frame: rendered - scan.start, work: row + rendered - frameStart });
      scan.resolve();
    });
  }).observe(document.body, { childList: true, subtree: true });

  let previous: Promise<void> = Promise.resolve();
  const next = async (zvid: string) => {
    await previous;
    const input = field();
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, zvid.toLowerCase());
    input.dispatchEvent(new Event("input", { bubbles: true }));
    await task();
    input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true, cancelable: true }));
    const found = () => [...document.querySelectorAll("p")].some((p) => p.textContent === zvid);
    for (let tries = 0; !found(); tries += 1) {
      if (tries > 600) throw new Error(`${zvid} was not found`);
      await frame();
    }
    await frame();
    let resolve = () => {};
    const done = new Promise<void>((settle) => (resolve = settle));
    armed = { zvid, start: 0, done, resolve };
    previous = done;
  };
  window.zvScanner = { results, next, settled: () => previous };
}

export const zvidOf = (unit: number) => `ZV-2026-${String(500000 + unit)}`;

/** The `p`th percentile of `values` by nearest rank; NaN when there are none. */
export function percentile(values: number[], p: number): number {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}
const ms = (value: number) => `${value.toFixed(1)} ms`.padStart(9);

export const BAND = 500;

const header = "  units          frame: median      p95     work: median      p95     row: p95";

/** The figures of the band of 500 units that starts at `from`, and its p95s. */
function band(times: ScanTiming[], from: number) {
  const slice = times.slice(from, from + BAND);
  const values = (key: keyof ScanTiming) => slice.map((time) => time[key]);
  const [frame, work, row] = [values("frame"), values("work"), values("row")];
  const line = `  ${String(from + 1).padStart(5)}-${String(from + slice.length).padEnd(5)}        ${ms(percentile(frame, 50))} ${ms(percentile(frame, 95))}         ${ms(percentile(work, 50))} ${ms(percentile(work, 95))}     ${ms(percentile(row, 95))}`;
  return { line, frame: percentile(frame, 95), work: percentile(work, 95) };
}

/** The last complete band's line, for progress while the loop runs. */
export const lastBand = (times: ScanTiming[]) => band(times, Math.max(0, Math.floor((times.length - 1) / BAND) * BAND)).line;

/** Median and 95th percentile of each span over bands of 500 units, and how the worst band's p95 compares with the first's. */
export function bandTable(times: ScanTiming[]): string[] {
  const bands = [];
  for (let from = 0; from < times.length; from += BAND) bands.push(band(times, from));
  const ratio = (values: number[]) => (Math.max(...values) / values[0]).toFixed(2);
  return [
    header,
    ...bands.map((each) => each.line),
    `  worst band's p95 against the first: frame ${ratio(bands.map((each) => each.frame))}x, work ${ratio(bands.map((each) => each.work))}x`,
  ];
}

export const loadAverage = () => readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");
