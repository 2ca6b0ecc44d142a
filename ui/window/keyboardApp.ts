import { afterAll, beforeAll } from "vitest";
import type { AppWindow } from "./appWindow";
import { useApp } from "./useApp";
import { X11 } from "./x11";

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
    await app.waitForScreen("/", "Dashboard");
  });
  afterAll(() => keys.detach());
  return { app, keys };
}
