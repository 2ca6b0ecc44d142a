/** Enter, the keypad's Enter and Linefeed end a code: scanners send any of them after it. */
export function endsCode(event: { key: string; isComposing?: boolean }): boolean {
  return !event.isComposing && (event.key === "Enter" || event.key === "\n");
}

/** A key typed before the identifier field is shown: a character of a code, or the end of one. */
export type EarlyKey = { char: string } | "end";

/** What `event` adds to a code; null for a key that adds nothing (Tab, arrows, shortcuts). */
export function earlyKey(event: KeyboardEvent): EarlyKey | null {
  if (event.isComposing || event.ctrlKey || event.altKey || event.metaKey) return null;
  if (endsCode(event)) return "end";
  return [...event.key].length === 1 ? { char: event.key } : null;
}

/**
 * The early keys as the field would have taken them: the text they leave, and the text of each
 * lookup an end of code started, in order.
 */
export function replayKeys(keys: readonly EarlyKey[], text = ""): { text: string; lookups: string[] } {
  const lookups: string[] = [];
  for (const key of keys) {
    if (key === "end") lookups.push(text);
    else text += key.char;
  }
  return { text, lookups };
}
