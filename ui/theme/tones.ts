/** The accent colours that decorations and figures take by name. */
export type Tone = "yellow" | "green" | "blue" | "purple" | "orange" | "red";

/** How a tone draws: a text in it, a box of it at 10 % under a glyph in it, and a beam's colour. */
export type ToneLook = {
  /** Class of a text in the tone. */
  text: string;
  /** Classes of a glyph box: the tone on the same tone at 10 %. */
  box: string;
  /** The tone as the theme's custom property, for drawing code that takes a CSS colour. */
  beam: string;
};

export const tones: Record<Tone, ToneLook> = {
  yellow: { text: "text-zv-yellow", box: "bg-zv-yellow/10 text-zv-yellow", beam: "var(--color-zv-yellow)" },
  green: { text: "text-accent-green", box: "bg-accent-green/10 text-accent-green", beam: "var(--color-accent-green)" },
  blue: { text: "text-accent-blue", box: "bg-accent-blue/10 text-accent-blue", beam: "var(--color-accent-blue)" },
  purple: { text: "text-accent-purple", box: "bg-accent-purple/10 text-accent-purple", beam: "var(--color-accent-purple)" },
  orange: { text: "text-accent-orange", box: "bg-accent-orange/10 text-accent-orange", beam: "var(--color-accent-orange)" },
  red: { text: "text-accent-red", box: "bg-accent-red/10 text-accent-red", beam: "var(--color-accent-red)" },
};
