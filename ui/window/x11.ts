import { execFile, spawn, type ChildProcess } from "node:child_process";
import { promisify } from "node:util";
import { controlAt, keyReleases } from "../probes";
import type { AppWindow, Pointer } from "./appWindow";
import { poll, steady } from "./wait";

const run = promisify(execFile);

/** The key a barcode scanner sends after each code. */
export type ScanSuffix = "Return" | "KP_Enter" | "Linefeed";

/**
 * A text typed one key at a time; a code as a scanner sends it, then its suffix key; a click at
 * (x, y) of the window's inner area, of the first button unless another is named (3 is the right
 * one); or a pause of `pause` ms.
 */
export type StreamStep =
  | { type: string }
  | { scan: string; suffix: ScanSuffix }
  | { click: { x: number; y: number }; button?: 1 | 2 | 3 }
  | { pause: number };

// Keysyms of the characters typed that are not their own name. A newline is Return, as from a
// keyboard or a scanner (xdotool's own typing would send it as Linefeed).
const keysyms: Record<string, string> = {
  "\n": "Return",
  " ": "space",
  "-": "minus",
  ".": "period",
  ",": "comma",
  "$": "dollar",
  "@": "at",
  "]": "bracketright",
};

function keysymOf(character: string): string {
  if (/^[A-Za-z0-9]$/.test(character)) return character;
  const keysym = keysyms[character];
  if (!keysym) throw new Error(`no keysym for ${JSON.stringify(character)}`);
  return keysym;
}

/** The visible windows of process `pid`, by X id. */
export async function visibleWindowsOf(pid: number): Promise<string[]> {
  const found = await run("xdotool", ["search", "--onlyvisible", "--pid", String(pid)]).catch(() => ({ stdout: "" }));
  return found.stdout.split("\n").filter(Boolean);
}

/**
 * The display's own keyboard and pointer, aimed at the app's window. Keys go through the X server's
 * test extension to the focused window, so they reach GTK and WebKit exactly as a person's keys do
 * (Shift+Tab arrives as ISO_Left_Tab), not as WebDriver's synthesised events. Each call that sends
 * keys returns once the page has seen every key it sent released, so what the page did with them can
 * be read at once.
 */
export class X11 implements Pointer {
  #window: string | undefined;
  #other: ChildProcess | undefined;

  constructor(private readonly app: AppWindow) {}

  /** Finds the window of the one app that the driver started, and makes it the active one. */
  async attach(): Promise<void> {
    const [pid] = this.app.driver.apps();
    if (pid === undefined) throw new Error("the driver runs no app");
    const [window] = await poll(() => visibleWindowsOf(pid), (windows) => windows.length > 0, `a visible window of process ${pid}`, {
      interval: 100,
    });
    this.#window = window;
    await this.activate();
  }

  /** The app's window, by X id. */
  get window(): string {
    if (this.#window === undefined) throw new Error("no window yet: attach() first");
    return this.#window;
  }

  /** Presses each key in turn, by X key name in xdotool's syntax ("Tab", "shift+Tab", "ctrl+a", "Return"). */
  press(...keys: string[]): Promise<void> {
    return this.#sending(keys.length, () => this.#xdotool("key", "--delay", "20", ...keys));
  }

  /** Presses keys meant for something other than the page (a menu of the engine's), waiting for nothing. */
  pressElsewhere(...keys: string[]): Promise<void> {
    return this.#xdotool("key", "--delay", "20", ...keys);
  }

  /** Types `text` one key every `delay` ms; "\n" is Return. */
  type(text: string, delay: number): Promise<void> {
    return this.#sending(text.length, () => this.#xdotool("key", "--delay", String(delay), ...[...text].map(keysymOf)));
  }

  /** Sends `code` as a barcode scanner does, 2 ms a key, and then its `suffix` key. */
  scan(code: string, suffix: ScanSuffix = "Return"): Promise<void> {
    return this.stream([{ scan: code, suffix }], 2);
  }

  /** Moves the pointer to (x, y) of the window's inner area. */
  pointTo(x: number, y: number): Promise<void> {
    return this.#xdotool("mousemove", "--window", this.window, "--sync", String(x), String(y));
  }

  /** Moves the pointer to the screen's corner, outside the window. */
  async restOutside(): Promise<void> {
    await run("xdotool", ["mousemove", "0", "0"]);
  }

  /**
   * Clicks the control among `selector` named `name` (the first one without a name) once it stands
   * still where a click reaches it.
   */
  async click(selector: string, name?: string): Promise<void> {
    const control = await this.app.waitFor(
      controlAt,
      steady((seen) => seen.found && seen.reachable && seen.enabled),
      `${name === undefined ? "the first" : `"${name}" among`} ${selector} to stand still within reach`,
      { args: [selector, name ?? null], timeout: 30_000, interval: 25 },
    );
    if (!control.found) throw new Error(`${selector} went away`);
    await this.stream([{ click: { x: control.x, y: control.y } }], 0);
  }

  /**
   * Sends typed texts and clicks as one unbroken stream, the way a quick hand moves between the
   * keyboard and the mouse: nothing waits for the page between them. Resolves once the page has seen
   * every key.
   */
  stream(steps: readonly StreamStep[], msPerKey: number): Promise<void> {
    const keyCount = steps.reduce((count, step) => count + ("type" in step ? step.type.length : "scan" in step ? step.scan.length + 1 : 0), 0);
    const commands = steps.flatMap((step) => {
      if ("type" in step) return ["key", "--delay", String(msPerKey), ...[...step.type].map(keysymOf)];
      if ("scan" in step) return ["key", "--delay", String(msPerKey), ...[...step.scan].map(keysymOf), step.suffix];
      if ("pause" in step) return ["sleep", String(step.pause / 1000)];
      const { x, y } = step.click;
      return ["mousemove", "--window", this.window, String(Math.round(x)), String(Math.round(y)), "click", String(step.button ?? 1)];
    });
    return this.#sending(keyCount, () => this.#xdotool(...commands));
  }

  /** Makes the window the active one, as the window manager does when a person clicks it. */
  async activate(): Promise<void> {
    await run("xdotool", ["windowactivate", "--sync", this.window]);
  }

  async minimise(): Promise<void> {
    await run("xdotool", ["windowminimize", "--sync", this.window]);
  }

  /**
   * Gives the focus to another application's window, small, in the screen's corner, as the window
   * manager does when a person clicks it; the app's window stays visible. The other window lives
   * until detach().
   */
  async focusAnotherWindow(): Promise<void> {
    this.#other ??= spawn("xmessage", ["-geometry", "+0+0", "another application"], { stdio: "ignore" });
    const { stdout } = await run("xdotool", ["search", "--sync", "--onlyvisible", "--class", "Xmessage"]);
    await run("xdotool", ["windowactivate", "--sync", stdout.trim().split("\n")[0]]);
  }

  /** Ends the other application's window, if one was opened. */
  detach(): void {
    this.#other?.kill();
    this.#other = undefined;
  }

  // Every command first makes the window the active one, so its keys cannot go elsewhere.
  async #xdotool(...args: string[]): Promise<void> {
    await run("xdotool", ["windowactivate", "--sync", this.window, ...args]);
  }

  async #sending(count: number, send: () => Promise<void>): Promise<void> {
    const before = await this.app.browser.execute(keyReleases);
    await send();
    await this.app.waitFor(keyReleases, (seen) => seen >= before + count, `the page to see the ${count} keys sent after ${before}`, {
      timeout: 30_000,
      interval: 20,
    });
  }
}
