/**
 * Closes the open dialog with a click on its backdrop and, once React has committed the close (long
 * before its exit can end), returns the text the gallery's echo of the dialog's data shows.
 */
export async function closeModalReadingEcho(): Promise<string | null | undefined> {
  const backdrop = document.querySelector('[role="dialog"]')!.parentElement!;
  backdrop.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
  backdrop.dispatchEvent(new MouseEvent("click", { bubbles: true }));
  await new Promise((resolve) => setTimeout(resolve));
  return document.querySelector('[data-id="modal-echo"]')?.textContent;
}
