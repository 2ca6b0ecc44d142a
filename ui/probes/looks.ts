declare global {
  interface Window {
    zvLooks?: string[];
  }
}

/**
 * Notes every look of the content area's button that reads `text` now, in order, as the page draws
 * them: its text, with " (disabled)" while it is disabled.
 */
export function recordLooks(text: string): void {
  const button = [...document.querySelectorAll("main button")].find((candidate) => candidate.textContent === text);
  if (!(button instanceof HTMLButtonElement)) throw new Error(`no button reads "${text}"`);
  const looks: string[] = [];
  const note = () => {
    const look = `${button.textContent}${button.disabled ? " (disabled)" : ""}`;
    if (looks.at(-1) !== look) looks.push(look);
  };
  note();
  new MutationObserver(note).observe(button, { subtree: true, childList: true, characterData: true, attributes: true });
  window.zvLooks = looks;
}

/** The looks recordLooks has noted so far. */
export function recordedLooks(): string[] {
  return window.zvLooks ?? [];
}
