import { describe, expect, it } from "vitest";
import { cssEntrance, cssTiming, fade, fadeIn, fromAbove, fromLeft, panelSpring, rowFade, slide } from "./motion";

describe("transitions as CSS timing", () => {
  it.each([
    ["the default curve", fade, "300ms cubic-bezier(0.25, 0.1, 0.35, 1)"],
    ["a named curve", slide, "300ms ease-in-out"],
    ["the row fade", rowFade, "300ms ease-in-out"],
  ])("%s", (_name, transition, timing) => {
    expect(cssTiming(transition)).toBe(timing);
  });

  it("traces a spring into linear() over its settling time, ending at rest", () => {
    const timing = cssTiming(panelSpring);
    const [, ms, points] = /^(\d+)ms linear\((.*)\)$/.exec(timing)!;
    const values = points.split(", ").map(Number);
    expect(Number(ms)).toBeGreaterThan(200);
    expect(values[0]).toBe(0);
    expect(values.at(-1)).toBe(1);
    // Under-damped: it passes its rest point before settling.
    expect(Math.max(...values)).toBeGreaterThan(1);
  });
});

describe("entrances for the style sheet", () => {
  it.each([
    ["a fade", fadeIn.initial, { "--zv-from-opacity": 0 }],
    ["from the left by its width", fromLeft("100%").initial, { "--zv-from-opacity": 0, "--zv-from-translate": "-100% 0" }],
    ["from above in pixels", fromAbove(10).initial, { "--zv-from-opacity": 0, "--zv-from-translate": "0 -10px" }],
    ["scaled", { opacity: 0, scale: 0.95 }, { "--zv-from-opacity": 0, "--zv-from-scale": 0.95 }],
  ])("%s", (_name, hidden, from) => {
    expect(cssEntrance(hidden).from).toEqual(from);
  });
});
