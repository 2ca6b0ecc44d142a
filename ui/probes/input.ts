declare global {
  interface Window {
    zvKeysReleased?: number;
    zvBusyNextKey?: boolean;
  }
}

/**
 * How many keys, modifiers aside, the page has seen released since the first call: one per key
 * pressed or typed after it.
 */
export function keyReleases(): number {
  if (window.zvKeysReleased === undefined) {
    window.zvKeysReleased = 0;
    const modifiers = ["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock"];
    window.addEventListener(
      "keyup",
      (event) => {
        if (!modifiers.includes(event.key)) window.zvKeysReleased! += 1;
      },
      true,
    );
  }
  return window.zvKeysReleased;
}

/**
 * Makes the page handle the next key press it receives by keeping its thread busy for `ms`, ahead
 * of the app's own handlers; once only.
 */
export function busyOnNextKey(ms: number): void {
  window.zvBusyNextKey = true;
  window.addEventListener(
    "keydown",
    () => {
      if (!window.zvBusyNextKey) return;
      window.zvBusyNextKey = false;
      const until = performance.now() + ms;
      while (performance.now() < until);
    },
    { capture: true, once: true },
  );
}

/**
 * Hands `text` to the focused field as the engine's own editing does for a paste or an input
 * method's commit (a tab in it included, which no key can type); false when the engine refused.
 */
export function insertText(text: string): boolean {
  return document.execCommand("insertText", false, text);
}
