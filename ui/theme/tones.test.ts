import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { tones, type Tone } from "./tones";

describe("tones", () => {
  const styleSheet = readFileSync(join(import.meta.dirname, "index.css"), "utf8");

  it.each<[Tone, string]>([
    ["yellow", "#f1c40f"],
    ["green", "#02dba8"],
    ["blue", "#4396fd"],
    ["purple", "#a855f7"],
    ["orange", "#f97316"],
    ["red", "#eb3d3b"],
  ])("%s is the theme's %s in its text, its box and its beam", (tone, hex) => {
    const { text, box, beam } = tones[tone];
    const token = /^var\(--color-([a-z-]+)\)$/.exec(beam)?.[1];
    expect(new RegExp(`--color-${token}:\\s*(#[0-9a-f]{6});`).exec(styleSheet)?.[1]).toBe(hex);
    expect(text).toBe(`text-${token}`);
    expect(box.split(" ").sort()).toEqual([`bg-${token}/10`, `text-${token}`]);
  });
});
