import { describe, expect, it } from "vitest";
import { cn } from "./cn";

describe("cn", () => {
  it.each([
    ["the caller's padding replaces the same sides", ["px-5 py-2.5", "px-2"], "py-2.5 px-2"],
    ["a shorthand padding replaces both axes", ["px-5 py-2.5", "p-0"], "p-0"],
    ["the caller's text colour keeps the component's size", ["text-sm text-text-secondary", "text-white"], "text-sm text-white"],
    ["the caller's size keeps the component's colour", ["text-sm text-text-secondary", "text-xs"], "text-text-secondary text-xs"],
    ["the caller's background wins", ["bg-zv-yellow text-black", "bg-dark-card"], "text-black bg-dark-card"],
    ["the input shadow is a shadow, not a shadow colour", ["shadow-input", "shadow-none"], "shadow-none"],
    ["a caller's shadow colour keeps the input shadow", ["shadow-input", "shadow-zv-yellow/20"], "shadow-input shadow-zv-yellow/20"],
    ["a variant-scoped class only replaces its own variant", ["focus:ring-zv-yellow hover:bg-dark-hover", "focus:ring-border"], "hover:bg-dark-hover focus:ring-border"],
  ])("%s", (_, inputs, expected) => {
    expect(cn(...inputs)).toBe(expected);
  });

  it("drops empty and absent parts", () => {
    expect(cn("rounded-lg", undefined, null, false, "", { "border-0": false, "p-6": true })).toBe("rounded-lg p-6");
  });
});
