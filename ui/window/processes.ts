import { readFileSync, readdirSync } from "node:fs";

// The app's processes as /proc tells them: the driver starts the app, which starts WebKit's.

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
