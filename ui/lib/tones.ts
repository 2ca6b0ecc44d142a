/** The accent colours that decorations and figures take by name. */
export type Tone = "yellow" | "green" | "blue" | "purple" | "orange" | "red";

const tokens: Record<Tone, string> = {
  yellow: "zv-yellow",
  green: "accent-green",
  blue: "accent-blue",
  purple: "accent-purple",
  orange: "accent-orange",
  red: "accent-red",
};

/** The tone as the theme's custom property, for drawing code that takes a CSS colour. */
export function toneColor(tone: Tone): string {
  return `var(--color-${tokens[tone]})`;
}
