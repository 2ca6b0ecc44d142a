import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, test } from "vitest";
import {
  AppWindow,
  automationApp,
  openSession,
  poll,
  report,
  shippedApp,
  startDriver,
  visibleWindowsOf,
  type Browser,
  type Driver,
} from "../window";

const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

// Once the app's window shows, a session that is coming has come within this time (it comes at
// once when it does).
const grace = 5_000;

async function windowShown(driver: Driver): Promise<boolean> {
  for (const pid of driver.apps()) {
    if ((await visibleWindowsOf(pid)).length > 0) return true;
  }
  return false;
}

/** Asks a driver of its own for a session of `binary args`: the session, or null once the app's window has shown and `grace` passed. */
async function sessionOf(binary: string, args: string[]): Promise<boolean> {
  const driver = await startDriver();
  const started = performance.now();
  let browser: Browser | undefined;
  let failure: unknown;
  const attempt = openSession(driver, { binary, args, timeout: 120_000 }).then(
    (session) => (browser = session),
    (error) => (failure = error),
  );
  try {
    await poll(
      async () => browser !== undefined || failure !== undefined || (await windowShown(driver)),
      (shown) => shown,
      `a session of ${binary}, or its window`,
      { timeout: 130_000, interval: 100 },
    );
    const shown = performance.now();
    await Promise.race([attempt, sleep(grace)]);
    const label = `${binary.split("/").pop()} ${JSON.stringify(args)}`;
    report(`${label}: window after ${Math.round(shown - started)} ms, ${browser ? "a session" : "no session"} after ${Math.round(performance.now() - started)} ms`);
    return browser !== undefined;
  } finally {
    await browser?.deleteSession().catch(() => {});
    await driver.stop();
  }
}

describe("only the test executable started with exactly --automation can be driven", () => {
  test("the test executable with --automation gives a session", async () => {
    expect(await sessionOf(automationApp, ["--automation"])).toBe(true);
  });

  test("the shipped executable gives none", async () => {
    expect(await sessionOf(shippedApp, ["--automation"])).toBe(false);
  });

  test("the test executable gives none without the exact switch", async () => {
    expect(await sessionOf(automationApp, [])).toBe(false);
    expect(await sessionOf(automationApp, ["--automation", "--automation"])).toBe(false);
  });
});

test("ending the session ends the app with status 0", async () => {
  const folder = mkdtempSync(join(tmpdir(), "zelvastack-exit-"));
  const statusFile = join(folder, "status");
  const driver = await startDriver({ ZV_APP: automationApp, ZV_EXIT_STATUS_FILE: statusFile });
  try {
    const browser = await openSession(driver, { binary: join(import.meta.dirname, "exit-status.sh") });
    await new AppWindow(driver, browser).waitForColumn(70);
    await browser.deleteSession();
    await poll(async () => existsSync(statusFile), (ended) => ended, "the app to end", { timeout: 30_000, interval: 100 });
    expect(readFileSync(statusFile, "utf8").trim()).toBe("0");
  } finally {
    await driver.stop();
    rmSync(folder, { recursive: true, force: true });
  }
});
