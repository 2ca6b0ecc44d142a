import { describe, expect, it } from "vitest";
import { pageTitle } from "./pageTitle";

describe("pageTitle", () => {
  it.each([
    ["/", "Dashboard"],
    ["/pallets", "Pallets"],
    ["/pallets/1", "Pallets"],
    ["/pallets/3/edit", "Pallets"],
    ["/pallets/new", "Pallets"],
    ["/build", "Build Pallet"],
    ["/build/6", "Build Pallet"],
    ["/items", "Items"],
    ["/sales", "Sales"],
    ["/reports", "Reports"],
    ["/settings", "Settings"],
    ["/palletsx", "Pallets"],
    ["/dashboard", "ZelvaStack"],
    ["//", "ZelvaStack"],
    ["", "ZelvaStack"],
    ["/Pallets", "ZelvaStack"],
  ])("%s is titled %s", (path, title) => {
    expect(pageTitle(path)).toBe(title);
  });
});
