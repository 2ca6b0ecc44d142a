import { readFileSync } from "node:fs";
import type { Processes } from "./processes";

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
