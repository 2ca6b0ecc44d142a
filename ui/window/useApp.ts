import { afterAll, afterEach, beforeAll, expect } from "vitest";
import { screens } from "../probes";
import { AppWindow, consoleProblems } from "./appWindow";
import { startDriver, type Driver } from "./driver";
import { openSession, report } from "./session";
import { poll } from "./wait";
import { X11 } from "./x11";

/**
 * One app under its own driver for the test file: started before its tests with the column settled,
 * checked for console errors and warnings after each test, and its session deleted after them
 * (which must end the app), whatever the tests did.
 */
export function useApp(): AppWindow {
  const app = new AppWindow();
  let driver: Driver | undefined;

  beforeAll(async () => {
    driver = await startDriver();
    const started = performance.now();
    app.attach(driver, await openSession(driver));
    report(`session started in ${Math.round(performance.now() - started)} ms`);
    await app.waitForColumn(70);
    report(`sidebar settled ${Math.round(performance.now() - started)} ms after the session request`);
  });

  afterEach(() => {
    if (app.attached) expect(consoleProblems(app.takeConsole()), "console errors and warnings").toEqual([]);
  });

  afterAll(async () => {
    if (!driver) return;
    const { apps } = driver;
    try {
      if (app.attached) {
        await app.browser.deleteSession();
        await poll(async () => apps(), (running) => running.length === 0, "every app to end with the session", {
          timeout: 30_000,
          interval: 100,
        });
      }
    } finally {
      await driver.stop();
    }
  });

  return app;
}

/**
 * The start of a test file that drives the real window from the display's keyboard and pointer: the
 * app under its driver (useApp), its window found and made the active one, the Dashboard loaded; any
 * other window it opened ends after the tests.
 */
export function useKeyboardApp(): { app: AppWindow; keys: X11 } {
  const app = useApp();
  const keys = new X11(app);
  beforeAll(async () => {
    await keys.attach();
    await app.waitForScreen(screens.Dashboard.path, screens.Dashboard.title);
  });
  afterAll(() => keys.detach());
  return { app, keys };
}
