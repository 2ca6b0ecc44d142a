// A passive probe of the page's answer to a person: for every trusted Enter key and every trusted
// click, the time from the event to the first frame rendered after the DOM changes it brought. It only
// listens and observes; it drives nothing and replaces no function of the page.

/** One answer, in ms from the event's time stamp; `queued` of them passed before the page had the event. */
export type FrameTime = { kind: "Enter" | "click"; ms: number; queued: number };

type Probe = { times: FrameTime[]; unanswered: number };

declare global {
  interface Window {
    zvFrameProbe?: Probe;
  }
}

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
