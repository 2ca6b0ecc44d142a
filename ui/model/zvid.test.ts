import { describe, expect, it } from "vitest";
import { scannedZvid } from "./zvid";

describe("scannedZvid", () => {
  it.each([
    ["ZV-2026-001234", "ZV-2026-001234"],
    ["zv-2026-009999", "ZV-2026-009999"],
    ["Zv-2026-007777", "ZV-2026-007777"],
    ["  zv-2026-001293\t", "ZV-2026-001293"],
    ["ZV-2026-001250\n", "ZV-2026-001250"],
    ["\r\nZV-2026-001250\r\n", "ZV-2026-001250"],
    ["\u0002ZV-2026-001250\u0003", "ZV-2026-001250"],
    ["]C1ZV-2026-001311", "ZV-2026-001311"],
    ["]d2zv-2026-001311 ", "ZV-2026-001311"],
    ["\u00a0]Q3 ZV-2026-001311", "ZV-2026-001311"],
  ])("%j holds %s", (text, zvid) => {
    expect(scannedZvid(text)).toBe(zvid);
  });

  it.each([
    ["", "nothing"],
    ["12345", "no ZVID"],
    ["zv-", "the letters alone"],
    ["abc-Zv-7", "letters around a short code"],
    ["ZV-2026-00123", "a serial of five digits"],
    ["ZV-2026-0012345", "a serial of seven digits"],
    ["ZV-26-001234", "a two-digit year"],
    ["ZV 2026 001234", "spaces for the separators"],
    ["ZV–2026–001234", "dashes for the hyphens"],
    ["ZV-2026-001234ZV-2026-006001", "two codes run together"],
    ["ZV-2026-006001ZV-2026-006001", "the same code twice"],
    ["zv-2026-004001 zv-2026-004002", "two codes on one line"],
    ["ZV-2026-004001\nZV-2026-004002", "two pasted lines"],
    ["x ZV-2026-001234", "a word before"],
    ["ZV-2026-001234 x", "a word after"],
    ["]C1", "a symbology identifier alone"],
    ["]]C1ZV-2026-001311", "a bracket too many"],
    ["]C12ZV-2026-001311", "a symbology identifier too long"],
    ["ZV-2026-001311]C1", "a symbology identifier after the code"],
    ["ZV-２０２６-001234", "full-width digits"],
  ])("%j holds none: %s", (text) => {
    expect(scannedZvid(text)).toBeNull();
  });
});
