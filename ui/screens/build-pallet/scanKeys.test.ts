import { describe, expect, it } from "vitest";
import { earlyKey, endsCode, replayKeys, type EarlyKey } from "./scanKeys";

const key = (key: string, init: KeyboardEventInit = {}) => new KeyboardEvent("keydown", { key, ...init });
const typed = (text: string): EarlyKey[] => [...text].map((char) => (char === "\n" ? "end" : { char }));

describe("the keys that end a code", () => {
  it.each([
    ["Enter", true],
    ["\n", true],
    ["Tab", false],
    ["a", false],
  ])("%j: %s", (name, ends) => {
    expect(endsCode(key(name))).toBe(ends);
  });

  it("not while a composition runs", () => {
    expect(endsCode(key("Enter", { isComposing: true }))).toBe(false);
  });
});

describe("keys typed before the field is shown", () => {
  it.each([
    ["a character", key("z"), { char: "z" }],
    ["Enter", key("Enter"), "end"],
    ["Linefeed", key("\n"), "end"],
    ["Tab", key("Tab"), null],
    ["an arrow", key("ArrowDown"), null],
    ["a shortcut", key("r", { ctrlKey: true }), null],
    ["Shift alone", key("Shift"), null],
  ])("%s gives %j", (_, event, early) => {
    expect(earlyKey(event)).toEqual(early);
  });

  it.each([
    ["nothing", "", { text: "", lookups: [] }],
    ["a code", "zv-2026-009004", { text: "zv-2026-009004", lookups: [] }],
    ["a code and its end", "zv-2026-009004\n", { text: "zv-2026-009004", lookups: ["zv-2026-009004"] }],
    ["a code, its end and more", "ab\ncd\n", { text: "abcd", lookups: ["ab", "abcd"] }],
  ])("%s: %j", (_, text, replayed) => {
    expect(replayKeys(typed(text))).toEqual(replayed);
  });
});
