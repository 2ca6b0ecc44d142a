import { resolve } from "node:path";
import { remote } from "webdriverio";
import { afterAll, afterEach, beforeAll, expect } from "vitest";
import { columnWidth } from "../probes";
import { startDriver, type Driver } from "./driver";

export type Browser = WebdriverIO.Browser;
export type Element = WebdriverIO.Element;

const build = process.env.ZV_BUILD_DIR ?? resolve(import.meta.dirname, "../../build");
export const automationApp = `${build}/zelvastack-automation`;
export const shippedApp = `${build}/zelvastack`;
export const startAddress = "zelvastack://localhost/";

const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

export function report(line: string) {
  process.stdout.write(`[webdriver] ${line}\n`);
}

/** Lines of the page's console in the driver's log; WebKit prints them as "… CONSOLE <SOURCE> <LEVEL> …". */
export function consoleLines(text: string): string[] {
  return text.split("\n").filter((line) => /\bCONSOLE\b/.test(line));
}

export function consoleProblems(lines: string[]): string[] {
  return lines.filter((line) => /\bCONSOLE (?:[A-Z]+ )?(?:ERROR|WARN)\b/.test(line));
}

/**
 * Asks `driver` for a session of `binary`. A start the app refuses hangs in the driver rather than
 * failing, so the request gives up after `timeout` ms with the driver's log.
 */
export async function openSession(
  driver: Driver,
  { binary = automationApp, args = ["--automation"], timeout = 90_000 } = {},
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

export const sidebarWidth = (browser: Browser) => browser.execute(columnWidth);

/** Waits until the desktop column has stopped moving at `width` (70 collapsed, 300 open). */
export async function waitForSidebar(browser: Browser, width: 70 | 300) {
  let last: number | null = null;
  await browser.waitUntil(
    async () => {
      const now = await sidebarWidth(browser);
      const settled = now === width && last === width;
      last = now;
      return settled;
    },
    { timeout: 60_000, interval: 100, timeoutMsg: `the sidebar did not settle at ${width} px (last ${last})` },
  );
}

/** The element among `selector` whose accessible name, as the engine computes it, is `name`. */
export async function byName(browser: Browser, selector: string, name: string): Promise<Element> {
  let seen: string[] = [];
  await browser.waitUntil(
    async () => {
      seen = [];
      for (const element of await browser.$$(selector)) {
        const label = await element.getComputedLabel();
        if (label === name) return true;
        seen.push(label);
      }
      return false;
    },
    { timeout: 20_000, interval: 200, timeoutMsg: `no "${selector}" named "${name}" (names: ${JSON.stringify(seen)})` },
  );
  for (const element of await browser.$$(selector)) {
    if ((await element.getComputedLabel()) === name) return element;
  }
  throw new Error(`"${selector}" named "${name}" went away`);
}

/** The path of the page's address, once it is `path`. */
export async function waitForPath(browser: Browser, path: string) {
  let url = "";
  await browser.waitUntil(
    async () => {
      url = await browser.getUrl();
      return url === new URL(path, startAddress).href;
    },
    { timeout: 20_000, interval: 100, timeoutMsg: `the address stayed ${url}, not ${path}` },
  );
}

/** Once the shown screen has its samples: its title is in the content area in place of the spinner. */
export async function waitForScreenLoaded(browser: Browser) {
  await browser.waitUntil(() => browser.execute(() => document.querySelector("main h1") !== null), {
    timeout: 20_000,
    interval: 50,
    timeoutMsg: "the screen kept its loading spinner",
  });
}

/** Hovers the desktop column, waits until it is open, and clicks its link named `name`. */
export async function clickSidebarLink(browser: Browser, name: string) {
  await browser.$("aside").moveTo();
  await waitForSidebar(browser, 300);
  await (await byName(browser, "aside nav a", name)).click();
}

export type App = {
  browser: Browser;
  driver: Driver;
  /** Console lines printed since the last call (or since the session started). */
  takeConsole: () => string[];
};

/**
 * One app under the driver for the test file: started before its tests with the sidebar settled,
 * checked for console errors and warnings after each test, and its session deleted after them
 * (which must end the app), whatever the tests did.
 */
export function useApp(): App {
  let cursor = 0;
  const app = {
    takeConsole() {
      const lines = consoleLines(app.driver.output(cursor));
      cursor = app.driver.size();
      return lines;
    },
  } as App;

  beforeAll(async () => {
    app.driver = await startDriver();
    const started = performance.now();
    app.browser = await openSession(app.driver);
    report(`session started in ${Math.round(performance.now() - started)} ms`);
    await waitForSidebar(app.browser, 70);
    report(`sidebar settled ${Math.round(performance.now() - started)} ms after the session request`);
  });

  afterEach(() => {
    if (app.driver) expect(consoleProblems(app.takeConsole()), "console errors and warnings").toEqual([]);
  });

  afterAll(async () => {
    if (!app.driver) return;
    try {
      if (app.browser) {
        await app.browser.deleteSession();
        const deadline = Date.now() + 30_000;
        while (app.driver.apps().length > 0 && Date.now() < deadline) await sleep(100);
        expect(app.driver.apps(), "apps still running after the session ended").toEqual([]);
      }
    } finally {
      await app.driver.stop();
    }
  });

  return app;
}
