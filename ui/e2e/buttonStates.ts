import type { Page } from "@playwright/test";

export type ButtonState = { text: string; disabled: boolean };

// Records, inside the page, every state the button whose label starts with `label` is drawn in, as
// each change to the document is committed. A state that lasts a moment (a lookup's 300 ms, say) is
// then read afterwards rather than raced by polling on a busy machine.
export async function recordButtonStates(page: Page, label: string): Promise<() => Promise<ButtonState[]>> {
  await page.evaluate((label) => {
    const states: ButtonState[] = [];
    const read = () => {
      const button = Array.from(document.querySelectorAll("button")).find((element) => element.textContent?.trim().startsWith(label));
      if (!button) return;
      const state = { text: button.textContent?.trim() ?? "", disabled: button.disabled };
      const last = states.at(-1);
      if (!last || last.text !== state.text || last.disabled !== state.disabled) states.push(state);
    };
    read();
    new MutationObserver(read).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    Object.assign(window, { recordedButtonStates: states });
  }, label);
  return () => page.evaluate(() => (window as unknown as { recordedButtonStates: ButtonState[] }).recordedButtonStates);
}
