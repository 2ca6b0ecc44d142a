/**
 * Hands `text` to the focused field as the engine's own editing does for a paste or an input
 * method's commit (a tab in it included, which no key can type); false when the engine refused.
 */
export function insertText(text: string): boolean {
  return document.execCommand("insertText", false, text);
}
