import { readFileSync } from "node:fs";
import type { Processes } from "./processes";

// Resident memory of the app's processes (the app and the WebKit processes it starts), read from
// /proc while a benchmark drives it.

export type Process = { name: string; rss: number; anonymous: number; shared: number };
export type Figure = keyof Omit<Process, "name">;

/** Resident memory of each process of the app, in KB: all of it, its anonymous pages and its shared memory. */
export function residentMemory(app: Processes): Process[] {
  return app.processes().flatMap((pid) => {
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

/** The app's processes' memory once the page has had 3 s to settle. */
export async function settledMemory(app: Processes): Promise<Process[]> {
  await new Promise((done) => setTimeout(done, 3000));
  return residentMemory(app);
}

export const total = (processes: Process[], figure: Figure) => processes.reduce((sum, process) => sum + process[figure], 0);

export type Mark = { units: number; processes: Process[] };

/** One line per mark after the first: the memory then, and its growth per unit added since the first. */
export function memoryLines(marks: Mark[]): string[] {
  const [first] = marks;
  const perUnit = (mark: Mark, figure: Figure) =>
    `${((total(mark.processes, figure) - total(first.processes, figure)) / mark.units).toFixed(1).padStart(6)} KB`;
  const megabytes = (processes: Process[]) => (total(processes, "rss") / 1024).toFixed(0).padStart(5);
  return [
    `      0 units  ${megabytes(first.processes)} MB`,
    ...marks.slice(1).map(
      (mark) =>
        `  ${String(mark.units).padStart(5)} units  ${megabytes(mark.processes)} MB  per added unit ${perUnit(mark, "rss")} (anonymous ${perUnit(mark, "anonymous")}, shared memory ${perUnit(mark, "shared")}); ${mark.processes.map((process) => `${process.name} ${(process.rss / 1024).toFixed(0)} MB`).join(", ")}`,
    ),
  ];
}
