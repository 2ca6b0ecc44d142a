import { spawn, type ChildProcess } from "node:child_process";
import { openSync, readFileSync, mkdtempSync, rmSync, closeSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { childrenOf, endProcess, isAlive } from "./processes";
import { poll } from "./wait";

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

/** Starts WebKitWebDriver on a free port, with `env` added to what it and the apps it starts see. */
export async function startDriver(env: Record<string, string> = {}): Promise<Driver> {
  const port = await freePort();
  const folder = mkdtempSync(join(tmpdir(), "zelvastack-webdriver-"));
  const log = join(folder, "driver.log");
  const fd = openSync(log, "a");
  const child: ChildProcess = spawn("WebKitWebDriver", [`--port=${port}`], {
    stdio: ["ignore", fd, fd],
    // ZV_AT_BRIDGE=1 leaves the accessibility bridge on, as desktops run, for a benchmark under
    // host/tests/a11y/with_desktop.sh, which gives it an accessibility bus.
    env: { ...process.env, ...(process.env.ZV_AT_BRIDGE === "1" ? {} : { NO_AT_BRIDGE: "1" }), ...env },
  });
  closeSync(fd);
  const output = (from = 0) => readFileSync(log).subarray(from).toString("utf8");

  const answering = () => fetch(`http://127.0.0.1:${port}/status`).then((response) => response.ok, () => false);
  await poll(async () => child.exitCode ?? (await answering()), (state) => state !== false, `WebKitWebDriver on ${port}`, {
    timeout: 20_000,
  }).catch((error: Error) => {
    child.kill("SIGTERM");
    throw new Error(`${error.message}:\n${output()}`);
  });
  if (child.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${child.exitCode}:\n${output()}`);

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
