import { resolve } from "node:path";
import { remote } from "webdriverio";
import type { Driver } from "./driver";

export type Browser = WebdriverIO.Browser;
export type Element = WebdriverIO.Element;

const build = process.env.ZV_BUILD_DIR ?? resolve(import.meta.dirname, "../../build");
export const automationApp = `${build}/zelvastack-automation`;
export const shippedApp = `${build}/zelvastack`;
export const startAddress = "zelvastack://localhost/";

/** A line of the harness's own, beside the test runner's. */
export function report(line: string) {
  process.stdout.write(`[webdriver] ${line}\n`);
}

export type SessionOptions = { binary?: string; args?: string[]; timeout?: number };

/**
 * Asks `driver` for a session of `binary`. A start the app refuses hangs in the driver rather than
 * failing, so the request gives up after `timeout` ms with the driver's log.
 */
export async function openSession(
  driver: Driver,
  { binary = automationApp, args = ["--automation"], timeout = 90_000 }: SessionOptions = {},
): Promise<Browser> {
  const from = driver.size();
  const request = remote({
    hostname: "127.0.0.1",
    port: driver.port,
    logLevel: "silent",
    connectionRetryCount: 0,
    connectionRetryTimeout: timeout + 5_000,
    capabilities: { "webkitgtk:browserOptions": { binary, args } } as WebdriverIO.Capabilities,
  });
  let gaveUp = false;
  let timer: NodeJS.Timeout | undefined;
  const expired = new Promise<never>((_, reject) => {
    timer = setTimeout(() => {
      gaveUp = true;
      reject(new Error(`no session of ${binary} ${args.join(" ")} within ${timeout} ms; driver log:\n${driver.output(from)}`));
    }, timeout);
  });
  // A session that arrives after giving up is ended, so the app does not stay behind.
  request.then(
    (late) => {
      if (gaveUp) late.deleteSession().catch(() => {});
    },
    () => {},
  );
  try {
    return await Promise.race([request, expired]);
  } finally {
    clearTimeout(timer);
  }
}
