/** Shows the document at `address` in a frame 700 px wide over the page, for the layout below 768 px. */
export function openNarrowFrame(address: string): void {
  const frame = document.createElement("iframe");
  frame.id = "narrow";
  frame.src = address;
  frame.setAttribute("style", "position:fixed;left:0;top:0;width:700px;height:700px;border:0;z-index:1000");
  document.body.append(frame);
}

/** Removes the frame openNarrowFrame added. */
export function closeNarrowFrame(): void {
  document.getElementById("narrow")?.remove();
}

/** Where the narrow-width menu's panel starts, or null while it is closed. */
export function menuPanelLeft(): number | null {
  return document.querySelector('button[aria-label="Close menu"]')?.parentElement?.getBoundingClientRect().left ?? null;
}
