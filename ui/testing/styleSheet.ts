/**
 * Adds a style sheet to the document for one test and returns what removes it. jsdom plays no
 * animation, but it reads the animations a style sheet names, as the theme names them.
 */
export function addStyleSheet(rules: string): () => void {
  const style = document.createElement("style");
  style.textContent = rules;
  document.head.append(style);
  return () => style.remove();
}
