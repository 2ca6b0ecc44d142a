/** Adds to the content area an input with the classes of a bordered field, and a bordered textarea. */
export function addBorderedFields(): void {
  const field = document.createElement("input");
  field.className = "border border-border outline-2";
  const area = document.createElement("textarea");
  area.className = "border border-border";
  document.querySelector("main")!.append(field, area);
}

/**
 * Adds a paragraph and a list without classes to the content area and returns how the style sheet
 * starts them: the paragraph's margin, padding and box sizing, the list's marker, and the document's
 * line height.
 */
export function startingStyles(): { margin: string; padding: string; sizing: string; marker: string; lineHeight: string } {
  const paragraph = document.createElement("p");
  const list = document.createElement("ul");
  list.append(document.createElement("li"));
  document.querySelector("main")!.append(paragraph, list);
  const style = getComputedStyle(paragraph);
  return {
    margin: style.margin,
    padding: style.padding,
    sizing: style.boxSizing,
    marker: getComputedStyle(list).listStyleType,
    lineHeight: getComputedStyle(document.documentElement).lineHeight,
  };
}

/** The background colours of the scrollbar's track and thumb. */
export function scrollbarColours(): string[] {
  return [
    getComputedStyle(document.body, "::-webkit-scrollbar-track").backgroundColor,
    getComputedStyle(document.body, "::-webkit-scrollbar-thumb").backgroundColor,
  ];
}
