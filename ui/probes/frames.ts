declare global {
  interface Window {
    zvFrameProbe?: Probe;
    zvScanner?: Scanner;
  }
}

// A passive probe of the page's answer to a person: for every trusted Enter key and every trusted
// click, the time from the event to the first frame rendered after the DOM changes it brought. It only
// listens and observes; it drives nothing and replaces no function of the page.

/** One answer, in ms from the event's time stamp; `queued` of them passed before the page had the event. */
export type FrameTime = { kind: "Enter" | "click"; ms: number; queued: number };

type Probe = { times: FrameTime[]; unanswered: number };

/** Starts recording, once per document. */
export function installFrameProbe(): void {
  if (window.zvFrameProbe) return;
  const probe: Probe = { times: [], unanswered: 0 };
  window.zvFrameProbe = probe;

  type Waiting = { kind: FrameTime["kind"]; start: number; queued: number; timer: number };
  let waiting: Waiting[] = [];

  const record = (kind: FrameTime["kind"], event: Event) => {
    const now = performance.now();
    // The stamp is when the event was made; a stamp from another clock falls back to now.
    const start = event.timeStamp > 0 && event.timeStamp <= now ? event.timeStamp : now;
    const entry: Waiting = { kind, start, queued: now - start, timer: 0 };
    // An event that changes nothing within 3 s is counted but not timed.
    entry.timer = window.setTimeout(() => {
      if (!waiting.includes(entry)) return;
      waiting = waiting.filter((other) => other !== entry);
      probe.unanswered += 1;
    }, 3000);
    waiting.push(entry);
  };
  document.addEventListener("keydown", (event) => {
    if (event.isTrusted && event.key === "Enter") record("Enter", event);
  }, true);
  document.addEventListener("click", (event) => {
    if (event.isTrusted) record("click", event);
  }, true);

  // The frame after the change has been rendered once a task posted from its animation frame runs.
  // One channel for the page's life: WebKit keeps every port left open, and its channel in the
  // network process, for as long as the page lives, and a channel per frame made each later frame slower.
  const channel = new MessageChannel();
  const tasks: (() => void)[] = [];
  channel.port1.onmessage = () => tasks.shift()?.();
  const rendered = () =>
    new Promise<number>((resolve) =>
      requestAnimationFrame(() => {
        tasks.push(() => resolve(performance.now()));
        channel.port2.postMessage(null);
      }),
    );

  // Style attributes change every frame of a running animation, so they do not count as an answer.
  new MutationObserver((records) => {
    if (waiting.length === 0) return;
    if (!records.some((change) => change.type !== "attributes" || change.attributeName !== "style")) return;
    const answered = waiting;
    waiting = [];
    for (const entry of answered) window.clearTimeout(entry.timer);
    void rendered().then((at) => {
      for (const entry of answered) probe.times.push({ kind: entry.kind, ms: at - entry.start, queued: entry.queued });
    });
  }).observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
}

/** The times recorded since the last call and the events that changed nothing, then forgets them. */
export function takeFrameTimes(): { times: FrameTime[]; unanswered: number } | null {
  const probe = window.zvFrameProbe;
  if (!probe) return null;
  const taken = { times: probe.times, unanswered: probe.unanswered };
  probe.times = [];
  probe.unanswered = 0;
  return taken;
}

// The Build Pallet scan loop as the benchmarks drive it in the page.

/** One scan, in ms from the second Enter going down. */
export type ScanTiming = {
  /** The new row is in the document. */
  row: number;
  /** The first frame with the row in it has been rendered (a task posted from its animation frame ran). */
  frame: number;
  /** The page's own work in that span: until the row is in, plus the frame's callbacks, style, layout and paint. */
  work: number;
};

type Scanner = {
  results: ScanTiming[];
  next: (zvid: string) => Promise<void>;
  /** Resolves once the last scan's frame has been timed. */
  settled: () => Promise<void>;
};

/**
 * Once on /build: the lookup answers at once instead of after 300 ms (it is not part of
 * the timed span, and it would make 5,000 units take half an hour), and `zvScanner.next(zvid)` waits
 * for the previous scan's frame, types `zvid`, looks it up with a first Enter and waits until the
 * unit is found, ready for the second Enter, which the benchmark sends as a real key.
 */
export function installScanner(): void {
  const wait = window.setTimeout.bind(window);
  window.setTimeout = ((callback: () => void, delay?: number, ...rest: unknown[]) =>
    wait(callback, delay === 300 ? 0 : delay, ...rest)) as typeof window.setTimeout;

  const field = () => document.querySelector<HTMLInputElement>('input[aria-label="ZVID"]')!;
  const frame = () => new Promise<number>((resolve) => requestAnimationFrame(() => resolve(performance.now())));
  // One channel for the page's life: WebKit keeps every port left open, and its channel in the
  // network process, for as long as the page lives, and a channel per frame made each later frame slower.
  const channel = new MessageChannel();
  const tasks: (() => void)[] = [];
  channel.port1.onmessage = () => tasks.shift()?.();
  const task = () =>
    new Promise<number>((resolve) => {
      tasks.push(() => resolve(performance.now()));
      channel.port2.postMessage(null);
    });

  let armed: { zvid: string; start: number; done: Promise<void>; resolve: () => void } | null = null;
  const results: ScanTiming[] = [];

  document.addEventListener(
    "keydown",
    (event) => {
      if (event.key === "Enter" && event.isTrusted && armed !== null && armed.start === 0) armed.start = performance.now();
    },
    true,
  );
  new MutationObserver((records) => {
    const scan = armed;
    if (scan === null || scan.start === 0) return;
    const shown = records.some((record) =>
      [...record.addedNodes].some(
        (node) => node instanceof Element && node.textContent?.includes(scan.zvid) && (node.matches("tr") || node.querySelector("tr") !== null),
      ),
    );
    if (!shown) return;
    armed = null;
    const row = performance.now() - scan.start;
    void frame().then(async (frameStart) => {
      const rendered = await task();
      results.push({ row, frame: rendered - scan.start, work: row + rendered - frameStart });
      scan.resolve();
    });
  }).observe(document.body, { childList: true, subtree: true });

  let previous: Promise<void> = Promise.resolve();
  const next = async (zvid: string) => {
    await previous;
    const input = field();
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, zvid.toLowerCase());
    input.dispatchEvent(new Event("input", { bubbles: true }));
    await task();
    input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true, cancelable: true }));
    const found = () => [...document.querySelectorAll("p")].some((p) => p.textContent === zvid);
    for (let tries = 0; !found(); tries += 1) {
      if (tries > 600) throw new Error(`${zvid} was not found`);
      await frame();
    }
    await frame();
    let resolve = () => {};
    const done = new Promise<void>((settle) => (resolve = settle));
    armed = { zvid, start: 0, done, resolve };
    previous = done;
  };
  window.zvScanner = { results, next, settled: () => previous };
}

/** Types and looks up the next unit on the scanner installScanner put in place; see there. */
export function nextScan(zvid: string): Promise<void> {
  return window.zvScanner!.next(zvid);
}

/** Resolves once the last scan's frame has been timed. */
export function scansSettled(): Promise<void> {
  return window.zvScanner!.settled();
}

/** Every scan timed so far. */
export function scanTimes(): ScanTiming[] {
  return window.zvScanner!.results;
}
