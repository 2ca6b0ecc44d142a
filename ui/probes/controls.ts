/**
 * Where the control among `selector` named `name` (the first one without a name) is, and whether a
 * click at its centre reaches it. The name is the one a person reads: its own label, the label of
 * its field, or its text.
 */
export function controlAt(selector: string, name?: string | null) {
  const controls = [...document.querySelectorAll<HTMLElement>(selector)];
  const nameOf = (control: HTMLElement) =>
    control.getAttribute("aria-label") ??
    ((control.getAttribute("aria-labelledby") ?? "")
      .split(" ")
      .map((id) => document.getElementById(id)?.textContent?.trim() ?? "")
      .join(" ")
      .trim() ||
      (control.textContent?.trim() ?? ""));
  const control = name == null ? controls[0] : controls.find((each) => nameOf(each) === name);
  if (!control) return { found: false as const, names: controls.map(nameOf).slice(0, 20) };
  const box = control.getBoundingClientRect();
  const x = Math.round(box.left + box.width / 2);
  const y = Math.round(box.top + box.height / 2);
  const hit = document.elementFromPoint(x, y);
  return {
    found: true as const,
    x,
    y,
    reachable: x > 0 && y > 0 && x < innerWidth && y < innerHeight && hit !== null && control.contains(hit),
    enabled: !(control as HTMLButtonElement).disabled && control.getAttribute("aria-disabled") !== "true",
  };
}
