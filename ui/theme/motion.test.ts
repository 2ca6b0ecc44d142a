import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { setStyleSheetSprings } from "./motion";

describe("setStyleSheetSprings", () => {
  const styleSheet = readFileSync(join(import.meta.dirname, "index.css"), "utf8");
  const read = [...new Set(styleSheet.match(/--zv-[a-z]+-spring/g))];

  it("gives the style sheet every spring it reads, each as a duration and a linear() curve", () => {
    expect(read.sort()).toEqual(["--zv-offset-spring", "--zv-panel-spring", "--zv-scale-spring"]);
    const root = document.createElement("div");
    setStyleSheetSprings(root);
    expect(read.filter((property) => !/^\d+ms linear\(.+\)$/.test(root.style.getPropertyValue(property)))).toEqual([]);
  });
});
