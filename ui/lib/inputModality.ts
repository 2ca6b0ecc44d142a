let keyboard = false;
let watching = false;

/** Starts telling keyboard use from pointer use; once per document is enough. */
export function watchInputModality(): void {
  if (watching || typeof document === "undefined") return;
  watching = true;
  document.addEventListener("keydown", () => (keyboard = true), true);
  // A press that motion stages for Enter on a pressable element is a pointer event of no pointer type.
  document.addEventListener("pointerdown", (event) => (keyboard = event.pointerType === "" ? keyboard : false), true);
}

/** Whether the last key or pointer press came from the keyboard. */
export function lastInputWasKeyboard(): boolean {
  return keyboard;
}
