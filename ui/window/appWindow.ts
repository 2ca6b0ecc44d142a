import { columnWidth, firstCells, focusedElement, foundZvid, type ScreenLabel, screens, shownScreen, topDialog, topDialogSelector } from "../probes";
import type { Driver } from "./driver";
import { descendants } from "./processes";
import type { Browser, Element } from "./session";
import { poll, steady, type WaitOptions } from "./wait";

/** Lines of the page's console in the driver's log; WebKit prints them as "… CONSOLE <SOURCE> <LEVEL> …". */
function consoleLines(text: string): string[] {
  return text.split("\n").filter((line) => /\bCONSOLE\b/.test(line));
}

/** The errors and warnings among `lines`. */
export function consoleProblems(lines: string[]): string[] {
  return lines.filter((line) => /\bCONSOLE (?:[A-Z]+ )?(?:ERROR|WARN)\b/.test(line));
}

/** The display's keyboard, for typing as a person or a scanner does (X11 is one). */
export type Keyboard = { type: (text: string, msPerKey: number) => Promise<void> };

/** The display's pointer, for going to a screen as a person does (X11 is one). */
export type Pointer = {
  pointTo: (x: number, y: number) => Promise<void>;
  /** Clicks the control among `selector` named `name` once it stands still within reach. */
  click: (selector: string, name: string) => Promise<void>;
};

/**
 * The app's window under WebDriver, as the tests see it: the screens its column opens, the waits on
 * what the page shows, and the app's processes and console. useApp gives it its driver and session
 * once the app has started.
 */
export class AppWindow {
  #driver: Driver | undefined;
  #browser: Browser | undefined;
  #consoleRead = 0;

  constructor(driver?: Driver, browser?: Browser) {
    if (driver && browser) this.attach(driver, browser);
  }

  /** Makes this the window of the app that `driver` started for `browser`'s session. */
  attach(driver: Driver, browser: Browser): void {
    this.#driver = driver;
    this.#browser = browser;
    this.#consoleRead = 0;
  }

  get attached(): boolean {
    return this.#browser !== undefined;
  }

  get driver(): Driver {
    if (!this.#driver) throw new Error("the app has not started");
    return this.#driver;
  }

  get browser(): Browser {
    if (!this.#browser) throw new Error("the app has not started");
    return this.#browser;
  }

  /** The page's console lines printed since the last call, or since the driver started. */
  takeConsole(): string[] {
    const lines = consoleLines(this.driver.output(this.#consoleRead));
    this.#consoleRead = this.driver.size();
    return lines;
  }

  /** The app's processes: each app the driver started, and every process it started. */
  processes(): number[] {
    return this.driver.apps().flatMap(descendants);
  }

  /**
   * Runs `probe` in the page, with `args`, until `done` holds of what it returns, and returns that.
   * On a timeout it fails naming `what` and the last value.
   */
  waitFor<A extends unknown[], R>(
    probe: (...args: A) => R,
    done: (value: Awaited<R>) => boolean,
    what: string,
    { args, ...options }: WaitOptions & { args?: A } = {},
  ): Promise<Awaited<R>> {
    // The probes take plain values, never elements.
    const script = probe as (...values: unknown[]) => R;
    const run = () => this.browser.execute(script, ...(args ?? [])) as Promise<Awaited<R>>;
    return poll(run, done, what, options);
  }

  /** Waits until the window shows `path` with its screen loaded: titled `title`, or with any title. */
  async waitForScreen(path: string, title?: string, options?: WaitOptions): Promise<void> {
    await this.waitFor(
      shownScreen,
      (shown) => shown.path === path && shown.title !== null && (title === undefined || shown.title === title) && !shown.loading,
      `the screen at ${path}${title === undefined ? "" : ` titled "${title}"`}, loaded`,
      options,
    );
  }

  /**
   * Opens the column, clicks its link labelled `label`, and waits for the screen's path and title.
   * WebDriver moves and clicks unless a `pointer` is given; the pointer then stays on the column.
   */
  async goTo(label: ScreenLabel, pointer?: Pointer): Promise<void> {
    if (pointer) await pointer.pointTo(35, 400);
    else await this.browser.$("aside").moveTo();
    await this.waitForColumn(300);
    if (pointer) await pointer.click("aside nav a", label);
    else await (await this.byName("aside nav a", label)).click();
    const { path, title } = screens[label];
    await this.waitForScreen(path, title);
  }

  /** Waits until the topmost dialog is titled `title` and holds the focus; with null, until none is open. */
  async waitForDialog(title: string | null, options?: WaitOptions): Promise<void> {
    await this.waitFor(
      topDialog,
      (top) => (title === null ? top === null : top?.[0] === title && top[1]),
      title === null ? "every dialog closed" : `the dialog "${title}" open with the focus`,
      { ...options, args: [topDialogSelector] },
    );
  }

  /** The width of the desktop column (70 collapsed, 300 open). */
  columnWidth(): Promise<number | null> {
    return this.browser.execute(columnWidth);
  }

  /** Waits until the desktop column has stopped moving at `width`. */
  async waitForColumn(width: 70 | 300): Promise<void> {
    await this.waitFor(columnWidth, steady((now) => now === width), `the sidebar to settle at ${width} px`, {
      timeout: 60_000,
      interval: 100,
    });
  }

  /** The element among `selector` whose accessible name, as the engine computes it, is `name`. */
  async byName(selector: string, name: string): Promise<Element> {
    let found: Element | undefined;
    await poll(
      async () => {
        const names: string[] = [];
        for (const element of await this.browser.$$(selector)) {
          const label = await element.getComputedLabel();
          if (label === name) {
            found = element;
            return null;
          }
          names.push(label);
        }
        return names;
      },
      (names) => names === null,
      `a "${selector}" named "${name}"`,
      { interval: 200 },
    );
    return found!;
  }

  /** The accessible name of the focused element, as the engine computes it ("" for the page itself). */
  async focusedName(): Promise<string> {
    const element = await this.browser.$(focusedElement as () => HTMLElement);
    return element.getComputedLabel().catch(() => "");
  }

  /**
   * Opens the screen of `label` from the column with the pointer, then moves the pointer off the
   * column (into the content unless `away` says where) and waits for the column to close.
   */
  async visit(label: ScreenLabel, pointer: Pointer, away: () => Promise<void> = () => pointer.pointTo(900, 400)): Promise<void> {
    await this.goTo(label, pointer);
    await away();
    await this.waitForColumn(70);
  }

  /** On Build Pallet: types `zvid` at a scanner's pace, ended with Return, and waits for the unit found. */
  async lookUp(zvid: string, keys: Keyboard, options?: WaitOptions): Promise<void> {
    await keys.type(`${zvid.toLowerCase()}\n`, 2);
    await this.waitFor(foundZvid, (found) => found === zvid, `the unit found for ${zvid}`, options);
  }

  /** On Build Pallet: looks `zvid` up, adds it with Return, and waits for it first in the table. */
  async scanUnit(zvid: string, keys: Keyboard, options?: WaitOptions): Promise<void> {
    await this.lookUp(zvid, keys, options);
    await keys.type("\n", 2);
    await this.waitFor(firstCells, (cells) => cells[0] === zvid, `${zvid} in the first row`, options);
  }

  /** On Sales: opens Record Sale and chooses the pallet and the customer by their values, leaving it open. */
  async startSale(pallet: string, customer: string): Promise<void> {
    await (await this.byName("main button", "Record Sale")).click();
    await (await this.byName(`${topDialogSelector} select`, "Pallet")).selectByAttribute("value", pallet);
    await (await this.byName(`${topDialogSelector} select`, "Customer")).selectByAttribute("value", customer);
  }

  /** On Sales: records a sale of the pallet to the customer (by their values) at the price it proposes. */
  async recordSale(pallet: string, customer: string): Promise<void> {
    await this.startSale(pallet, customer);
    await (await this.byName(`${topDialogSelector} button`, "Record Sale")).click();
  }
}
