import { readFileSync, readdirSync } from "node:fs";

// The app's processes as /proc tells them (the driver starts the app, which starts WebKit's), with
// the processor time and resident memory they use.

/** What has processes to read: the app's window (AppWindow) is one. */
export type Processes = { processes: () => number[] };

/** The children of process `pid`, from every one of its threads; none once it has gone. */
export function childrenOf(pid: number): number[] {
  try {
    return readdirSync(`/proc/${pid}/task`).flatMap((task) =>
      readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").split(" ").filter(Boolean).map(Number),
    );
  } catch {
    return [];
  }
}

/** Process `pid` and all its descendants; none once it has gone. */
export function descendants(pid: number): number[] {
  try {
    readdirSync(`/proc/${pid}/task`);
  } catch {
    return [];
  }
  return [pid, ...childrenOf(pid).flatMap(descendants)];
}

export function isAlive(pid: number): boolean {
  try {
    // A reaped or zombie child is gone for our purposes.
    return !/^State:\s+Z/m.test(readFileSync(`/proc/${pid}/status`, "utf8"));
  } catch {
    return false;
  }
}

/** Asks a process to end; one that has ended meanwhile (it was just listed) is fine. */
export function endProcess(pid: number): void {
  try {
    process.kill(pid, "SIGTERM");
  } catch (error) {
    if ((error as NodeJS.ErrnoException).code !== "ESRCH") throw error;
  }
}

// The processor time the app's processes have used, and the machine's load, from /proc.

/** utime + stime of the app's processes, in s. */
export function cpuSeconds(app: Processes): number {
  const hz = 100;
  return app.processes().reduce((sum, pid) => {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      return sum + (Number(fields[11]) + Number(fields[12])) / hz;
    } catch {
      return sum;
    }
  }, 0);
}

/** The machine's load average over 1, 5 and 15 minutes. */
export const loadAverage = () => readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");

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
