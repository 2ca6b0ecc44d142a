/**
 * The topmost open dialog: the one on the last backdrop, whatever else (a tooltip) the body holds
 * after it. The probes that read it take this selector as their argument.
 */
export const topDialogSelector = '[data-slot="modal-backdrop"]:not(:has(~ [data-slot="modal-backdrop"])) [role="dialog"]';

/**
 * The title of the topmost open dialog (`top`, the topDialogSelector) and whether it holds the
 * focus, or null without one.
 */
export function topDialog(top: string): [title: string, focused: boolean] | null {
  const dialog = document.querySelector(top);
  return dialog ? [dialog.querySelector("h2")?.textContent ?? "", dialog.contains(document.activeElement)] : null;
}

/** How many dialogs are open. */
export function dialogCount(): number {
  return document.querySelectorAll('[role="dialog"]').length;
}

/**
 * The value of the field labelled `label` in the topmost dialog (`top`, the topDialogSelector),
 * whether it is focused, whether it is marked invalid and the text that describes it, or null
 * without one.
 */
export function dialogField(label: string, top: string): { value: string; focused: boolean; invalid: boolean; description: string } | null {
  const field = [...(document.querySelector(top)?.querySelectorAll<HTMLInputElement | HTMLSelectElement>("input, select") ?? [])].find(
    (each) => document.getElementById(each.getAttribute("aria-labelledby") ?? "")?.textContent?.trim() === label,
  );
  if (!field) return null;
  const description = (field.getAttribute("aria-describedby") ?? "")
    .split(" ")
    .map((id) => document.getElementById(id)?.textContent ?? "")
    .join(" ")
    .trim();
  return {
    value: field.value,
    focused: field === document.activeElement,
    invalid: field.getAttribute("aria-invalid") === "true",
    description,
  };
}

/** Each text field of the open dialogs: its placeholder, its value and its centre in the window. */
export function dialogInputs(): { placeholder: string; value: string; x: number; y: number }[] {
  return [...document.querySelectorAll<HTMLInputElement>('[role="dialog"] input')].map((field) => {
    const box = field.getBoundingClientRect();
    return { placeholder: field.placeholder, value: field.value, x: box.left + box.width / 2, y: box.top + box.height / 2 };
  });
}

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
