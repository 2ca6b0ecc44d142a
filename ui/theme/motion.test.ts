import { describe, expect, it } from "vitest";
import { setStyleSheetSprings } from "./motion";

describe("setStyleSheetSprings", () => {
  // Each damping is light enough against its stiffness to overshoot a little before settling.
  it.each([
    ["--zv-offset-spring", "position", 1.05],
    ["--zv-scale-spring", "scale", 1.03],
    ["--zv-panel-spring", "dialog panel", 1.02],
  ])("gives the style sheet %s (the %s spring) as a duration and a linear() curve from 0 that settles at 1", (property, _name, overshoot) => {
    const root = document.createElement("div");
    setStyleSheetSprings(root);
    const traced = /^(\d+)ms linear\((.*)\)$/.exec(root.style.getPropertyValue(property));
    expect(traced).not.toBeNull();
    const [, ms, points] = traced!;
    const values = points.split(",").map(Number);
    expect(Number(ms)).toBeGreaterThan(250);
    expect(Number(ms)).toBeLessThan(1500);
    expect(values[0]).toBe(0);
    expect(values.at(-1)).toBe(1);
    expect(Math.max(...values)).toBeGreaterThan(overshoot);
  });
});
