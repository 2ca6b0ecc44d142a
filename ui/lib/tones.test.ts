import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { toneColor, type Tone } from "./tones";

describe("toneColor", () => {
  const styleSheet = readFileSync(join(import.meta.dirname, "../theme/index.css"), "utf8");
  /** The value the style sheet gives the custom property that a `var(--…)` colour names. */
  const resolve = (colour: string) => {
    const name = /^var\((--[a-z-]+)\)$/.exec(colour)?.[1];
    return name === undefined ? undefined : new RegExp(`${name}:\\s*(#[0-9a-f]{6});`).exec(styleSheet)?.[1];
  };

  it.each<[Tone, string]>([
    ["yellow", "#f1c40f"],
    ["green", "#02dba8"],
    ["blue", "#4396fd"],
    ["purple", "#a855f7"],
    ["orange", "#f97316"],
    ["red", "#eb3d3b"],
  ])("%s is the theme's %s", (tone, hex) => {
    expect(resolve(toneColor(tone))).toBe(hex);
  });
});
