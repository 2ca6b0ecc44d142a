import type { ScanTiming } from "../probes";

// The Build Pallet scan loop as the benchmarks drive it: the units scanned and the figures printed.
// The scanner in the page is probes/scanner.ts.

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
