import { describe, expect, it } from "vitest";
import { setStyleSheetSprings } from "./motion";

describe("setStyleSheetSprings", () => {
  it("gives the style sheet the position spring as a duration and a linear() curve from 0 that settles at 1", () => {
    const root = document.createElement("div");
    setStyleSheetSprings(root);
    const traced = /^(\d+)ms linear\((.*)\)$/.exec(root.style.getPropertyValue("--zv-offset-spring"));
    expect(traced).not.toBeNull();
    const [, ms, points] = traced!;
    const values = points.split(",").map(Number);
    expect(Number(ms)).toBeGreaterThan(300);
    expect(Number(ms)).toBeLessThan(1000);
    expect(values[0]).toBe(0);
    expect(values.at(-1)).toBe(1);
    // Damping 25 against stiffness 500 overshoots a little before settling.
    expect(Math.max(...values)).toBeGreaterThan(1.05);
  });
});
