declare global {
  interface Window {
    zvInputOrder?: InputRecord[];
  }
}

/**
 * One input event as the page saw it: its type; for a key, its name and, after "|", its code; the
 * field it reached (by placeholder, else tag); the engine's time stamp of the event, which is when it
 * was given; and the page's clock when the page handled it.
 */
export type InputRecord = { type: string; key: string; field: string; stamp: number; seen: number };

/**
 * From now on, notes every key press and button press in the order the page handles them, ahead of
 * the app's own handlers.
 */
export function recordInputOrder(): void {
  const records: InputRecord[] = [];
  window.zvInputOrder = records;
  const fieldOf = (target: EventTarget | null) => {
    if (!(target instanceof Element)) return "";
    return target.getAttribute("placeholder") ?? target.tagName.toLowerCase();
  };
  const note = (event: Event) =>
    records.push({
      type: event.type,
      key: event instanceof KeyboardEvent ? `${event.key}${event.code === "" ? "" : "|" + event.code}` : "",
      field: fieldOf(event.target),
      stamp: event.timeStamp,
      seen: performance.now(),
    });
  for (const type of ["keydown", "mousedown"]) window.addEventListener(type, note, true);
}

/** What recordInputOrder has noted so far. */
export function recordedInputOrder(): InputRecord[] {
  return window.zvInputOrder ?? [];
}
