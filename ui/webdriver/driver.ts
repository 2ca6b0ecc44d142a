import { spawn, type ChildProcess } from "node:child_process";
import { openSync, readFileSync, readdirSync, mkdtempSync, rmSync, closeSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

/** One WebKitWebDriver process; everything it and the apps it starts print goes to `log`. */
export type Driver = {
  port: number;
  log: string;
  /** The log from byte `from` on. */
  output: (from?: number) => string;
  size: () => number;
  /** Process ids of the apps the driver started that still run. */
  apps: () => number[];
  stop: () => Promise<void>;
};

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      server.close(() => resolve(typeof address === "object" && address ? address.port : 0));
    });
  });
}

function childrenOf(pid: number): number[] {
  try {
    return readdirSync(`/proc/${pid}/task`).flatMap((task) =>
      readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").split(" ").filter(Boolean).map(Number),
    );
  } catch {
    return [];
  }
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

export async function startDriver(env: Record<string, string> = {}): Promise<Driver> {
  const port = await freePort();
  const folder = mkdtempSync(join(tmpdir(), "zelvastack-webdriver-"));
  const log = join(folder, "driver.log");
  const fd = openSync(log, "a");
  const child: ChildProcess = spawn("WebKitWebDriver", [`--port=${port}`], {
    stdio: ["ignore", fd, fd],
    env: { ...process.env, NO_AT_BRIDGE: "1", ...env },
  });
  closeSync(fd);
  const output = (from = 0) => readFileSync(log).subarray(from).toString("utf8");

  const deadline = Date.now() + 20_000;
  for (;;) {
    if (child.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${child.exitCode}:\n${output()}`);
    try {
      if ((await fetch(`http://127.0.0.1:${port}/status`)).ok) break;
    } catch {
      // not listening yet
    }
    if (Date.now() > deadline) throw new Error(`WebKitWebDriver did not answer on ${port}:\n${output()}`);
    await sleep(50);
  }

  const pid = child.pid!;
  return {
    port,
    log,
    output,
    size: () => readFileSync(log).length,
    apps: () => childrenOf(pid).filter(isAlive),
    stop: async () => {
      // The driver leaves the apps it started running when it ends.
      for (const app of childrenOf(pid)) endProcess(app);
      if (child.exitCode === null) {
        const ended = new Promise((resolve) => child.once("exit", resolve));
        child.kill("SIGTERM");
        await ended;
      }
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

/** Asks a process to end; one that has ended meanwhile (it was just listed) is fine. */
function endProcess(pid: number): void {
  try {
    process.kill(pid, "SIGTERM");
  } catch (error) {
    if ((error as NodeJS.ErrnoException).code !== "ESRCH") throw error;
  }
}

function isAlive(pid: number): boolean {
  try {
    // A reaped or zombie child is gone for our purposes.
    return !/^State:\s+Z/m.test(readFileSync(`/proc/${pid}/status`, "utf8"));
  } catch {
    return false;
  }
}
