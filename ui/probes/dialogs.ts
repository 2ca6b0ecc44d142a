/** The title of the topmost open dialog and whether it holds the focus, or null without one. */
export function topDialog(): [title: string, focused: boolean] | null {
  const top = [...document.querySelectorAll('[role="dialog"]')].at(-1);
  return top ? [top.querySelector("h2")?.textContent ?? "", top.contains(document.activeElement)] : null;
}

/** How many dialogs are open. */
export function dialogCount(): number {
  return document.querySelectorAll('[role="dialog"]').length;
}

/**
 * The value of the field labelled `label` in the topmost dialog, whether it is focused, whether it
 * is marked invalid and the text that describes it, or null without one.
 */
export function dialogField(label: string): { value: string; focused: boolean; invalid: boolean; description: string } | null {
  const top = [...document.querySelectorAll('[role="dialog"]')].at(-1);
  const field = [...(top?.querySelectorAll<HTMLInputElement | HTMLSelectElement>("input, select") ?? [])].find(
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
