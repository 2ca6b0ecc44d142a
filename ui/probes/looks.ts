declare global {
  interface Window {
    zvLooks?: ButtonState[];
  }
}

/** One look of a button: its text and whether it is disabled. */
export type ButtonState = { text: string; disabled: boolean };

/**
 * Notes every look of the content area's button that reads `text` now, in order, as the page draws
 * them. A look that lasts a moment (a lookup's 300 ms, say) is then read afterwards rather than raced
 * by polling on a busy machine.
 */
export function recordLooks(text: string): void {
  const button = [...document.querySelectorAll("main button")].find((candidate) => candidate.textContent === text);
  if (!(button instanceof HTMLButtonElement)) throw new Error(`no button reads "${text}"`);
  const looks: ButtonState[] = [];
  const note = () => {
    const look = { text: button.textContent ?? "", disabled: button.disabled };
    const last = looks.at(-1);
    if (last?.text !== look.text || last.disabled !== look.disabled) looks.push(look);
  };
  note();
  new MutationObserver(note).observe(button, { subtree: true, childList: true, characterData: true, attributes: true });
  window.zvLooks = looks;
}

/** The looks recordLooks has noted so far: the button's text, with " (disabled)" while it is disabled. */
export function recordedLooks(): string[] {
  return (window.zvLooks ?? []).map(({ text, disabled }) => `${text}${disabled ? " (disabled)" : ""}`);
}

/** The same looks as states. */
export function recordedStates(): ButtonState[] {
  return window.zvLooks ?? [];
}
