declare global {
  interface Window {
    zvBusyNextKey?: boolean;
  }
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
