import { execFile } from "node:child_process";
import { promisify } from "node:util";
import type { App, Browser } from "../webdriver/app";

const run = promisify(execFile);

/**
 * The display's own keyboard and pointer, aimed at the app's window. Keys go through the X server's
 * test extension to the focused window, so they reach GTK and WebKit exactly as a person's keys do
 * (Shift+Tab arrives as ISO_Left_Tab), not as WebDriver's synthesised events. Each call returns once
 * the page has seen every key it sent released, so what the page did with them can be read at once.
 */
export type X11 = {
  window: string;
  /** Presses each key in turn, by X key name in xdotool's syntax ("Tab", "shift+Tab", "ctrl+a", "Return"). */
  press: (...keys: string[]) => Promise<void>;
  /** Types `text` one key every `delay` ms; "\n" is Return. */
  type: (text: string, delay: number) => Promise<void>;
  /** Moves the pointer to (x, y) of the window's inner area. */
  pointTo: (x: number, y: number) => Promise<void>;
  /**
   * Sends typed texts and clicks as one unbroken stream, the way a quick hand moves between the
   * keyboard and the mouse: nothing waits for the page between them. Resolves once the page has seen
   * every key.
   */
  stream: (steps: readonly StreamStep[], msPerKey: number) => Promise<void>;
};

/** A text typed one key at a time, or a click of the first button at (x, y) of the window's inner area. */
export type StreamStep = { type: string } | { click: { x: number; y: number } };

async function windowOf(pid: number): Promise<string> {
  const deadline = Date.now() + 20_000;
  for (;;) {
    const found = await run("xdotool", ["search", "--onlyvisible", "--pid", String(pid)]).catch(() => ({ stdout: "" }));
    const window = found.stdout.trim().split("\n")[0];
    if (window) return window;
    if (Date.now() > deadline) throw new Error(`no visible window of process ${pid}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

type Counted = Window & { keysReleased?: number };

// Keysyms of the characters typed that are not their own name. A newline is Return, as from a
// keyboard or a scanner (xdotool's own typing would send it as Linefeed).
const keysyms: Record<string, string> = { "\n": "Return", " ": "space", "-": "minus", ".": "period", "@": "at" };

function keysymOf(character: string): string {
  if (/^[A-Za-z0-9]$/.test(character)) return character;
  const keysym = keysyms[character];
  if (!keysym) throw new Error(`no keysym for ${JSON.stringify(character)}`);
  return keysym;
}

/** Counts, in the page, the releases of every key but the modifiers: one per key pressed or typed. */
async function releasesSeen(browser: Browser): Promise<number> {
  return browser.execute(() => {
    const page = window as Counted;
    if (page.keysReleased === undefined) {
      page.keysReleased = 0;
      const modifiers = ["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock"];
      window.addEventListener("keyup", (event) => {
        if (!modifiers.includes(event.key)) page.keysReleased! += 1;
      }, true);
    }
    return page.keysReleased;
  });
}

/** The keyboard and pointer of the display, for the one app that `app`'s driver started. */
export async function x11Of(app: App): Promise<X11> {
  const [pid] = app.driver.apps();
  if (pid === undefined) throw new Error("the driver runs no app");
  const window = await windowOf(pid);
  // Every command first makes the window the active one, so its keys cannot go elsewhere.
  const xdotool = (...args: string[]) => run("xdotool", ["windowactivate", "--sync", window, ...args]).then(() => {});
  const sending = async (count: number, send: () => Promise<void>) => {
    const expected = (await releasesSeen(app.browser)) + count;
    await send();
    let seen = 0;
    await app.browser
      .waitUntil(async () => (seen = await releasesSeen(app.browser)) >= expected, { timeout: 30_000, interval: 20 })
      .catch(() => {
        throw new Error(`the page saw ${seen - expected + count} of the ${count} keys sent`);
      });
  };
  return {
    window,
    press: (...keys) => sending(keys.length, () => xdotool("key", "--delay", "20", ...keys)),
    type: (text, delay) =>
      sending(text.length, () => xdotool("key", "--delay", String(delay), ...[...text].map(keysymOf))),
    pointTo: (x, y) => xdotool("mousemove", "--window", window, "--sync", String(x), String(y)),
    stream: (steps, msPerKey) => {
      const keyCount = steps.reduce((count, step) => count + ("type" in step ? step.type.length : 0), 0);
      const commands = steps.flatMap((step) =>
        "type" in step
          ? ["key", "--delay", String(msPerKey), ...[...step.type].map(keysymOf)]
          : ["mousemove", "--window", window, String(Math.round(step.click.x)), String(Math.round(step.click.y)), "click", "1"],
      );
      return sending(keyCount, () => xdotool(...commands));
    },
  };
}
