declare global {
  interface Window {
    zvKeysReleased?: number;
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
