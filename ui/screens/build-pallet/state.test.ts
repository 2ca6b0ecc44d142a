import { describe, expect, it } from "vitest";
import { formatCurrency, type Pallet, type PalletItem } from "../../model";
import { sampleBuildItems, sampleBuildPallet } from "./samples";
import {
  canMarkComplete,
  canPressSearch,
  duplicateMessage,
  initialState,
  isReadOnly,
  notFoundMessage,
  potentialProfit,
  reduce,
  type BuildAction,
  type BuildState,
} from "./state";

const now = "2026-02-10T09:00:00.000Z";

function loaded(pallet: Pallet | null = sampleBuildPallet()): BuildState {
  return reduce(initialState, { type: "loaded", pallet, items: sampleBuildItems() });
}

function run(state: BuildState, ...actions: BuildAction[]): BuildState {
  return actions.reduce(reduce, state);
}

/** Types the text, starts a lookup and lets it settle against the list of that moment. */
function lookUpText(state: BuildState, text: string): BuildState {
  const started = run(state, { type: "typed", text }, { type: "lookupStarted" });
  return reduce(started, { type: "lookupSettled", text, items: started.items });
}

function totals(state: BuildState) {
  const pallet = state.pallet!;
  return {
    items: pallet.itemCount,
    listed: state.items.length,
    cost: formatCurrency(pallet.totalCost),
    value: formatCurrency(pallet.estimatedValue),
    profit: formatCurrency(potentialProfit(pallet)),
  };
}

const askRemove = (item: PalletItem): BuildAction => ({ type: "dialogOpened", dialog: { name: "remove", item } });
const openComplete: BuildAction = { type: "dialogOpened", dialog: { name: "complete" } };
const dialogNames = (state: BuildState) => state.dialogs.map((dialog) => dialog.name);

const remove = (state: BuildState, title: string) =>
  run(state, askRemove(state.items.find((item) => item.title === title)!), { type: "itemRemoved" });

describe("lookup", () => {
  it.each([
    ["zv-2026-001234", { message: duplicateMessage, found: null }],
    ["ZV-2026-001235", { message: duplicateMessage, found: null }],
    ["12345", { message: notFoundMessage, found: null }],
    ["zv-2026-009999", { message: null, found: "ZV-2026-009999" }],
    ["abc-Zv-7", { message: notFoundMessage, found: null }],
    ["]C1ZV-2026-001235", { message: duplicateMessage, found: null }],
    ["ZV-2026-001234ZV-2026-001312", { message: notFoundMessage, found: null }],
    ["zv-2026-004001 zv-2026-004002", { message: notFoundMessage, found: null }],
  ])("%j", (text, outcome) => {
    const state = lookUpText(loaded(), text);
    expect({ message: state.message, found: state.found?.zvid ?? null }).toEqual(outcome);
    expect(state.searching).toBe(false);
    expect(state.items).toHaveLength(3);
  });

  it("finds the sample record under the typed identifier", () => {
    const { found } = lookUpText(loaded(), "zv-2026-009999");
    expect(found).toMatchObject({ title: "MacBook Air M2 - 256GB", category: "LAPTOPS", grade: "A", cost: 650, price: 950 });
  });

  it("sets the searching flag and clears the previous outcome while it runs", () => {
    const state = run(lookUpText(loaded(), "12345"), { type: "lookupStarted" });
    expect(state).toMatchObject({ searching: true, message: null, found: null });
  });

  it.each(["", "   ", "\t "])("does nothing for the text %j", (text) => {
    const typed = reduce(loaded(), { type: "typed", text });
    expect(reduce(typed, { type: "lookupStarted" })).toBe(typed);
  });

  it("lets Search be pressed with spaces but not with an empty text or while searching", () => {
    expect(canPressSearch(reduce(loaded(), { type: "typed", text: "  " }))).toBe(true);
    expect(canPressSearch(loaded())).toBe(false);
    expect(canPressSearch(run(loaded(), { type: "typed", text: "zv-1" }, { type: "lookupStarted" }))).toBe(false);
  });

  it("answers for the text it started with, even after the field changed", () => {
    const started = run(loaded(), { type: "typed", text: "zv-2026-005555" }, { type: "lookupStarted" });
    const edited = reduce(started, { type: "typed", text: "zv-2026-00" });
    const settled = reduce(edited, { type: "lookupSettled", text: "zv-2026-005555", items: started.items });
    expect(settled.found?.zvid).toBe("ZV-2026-005555");
    expect(settled.text).toBe("zv-2026-00");
    const added = reduce(settled, { type: "itemAdded", now });
    expect(added.items[0].zvid).toBe("ZV-2026-005555");
  });

  it("checks duplicates against the list as it was when the lookup started", () => {
    const found = lookUpText(loaded(), "zv-2026-009999");
    const started = run(found, { type: "typed", text: "zv-2026-009999" }, { type: "lookupStarted" });
    const added = reduce({ ...started, found: found.found }, { type: "itemAdded", now });
    const settled = reduce(added, { type: "lookupSettled", text: "zv-2026-009999", items: started.items });
    expect(settled.found?.zvid).toBe("ZV-2026-009999");
    expect(settled.message).toBeNull();
  });

  it("applies two overlapping lookups in the order they started", () => {
    const first = run(loaded(), { type: "typed", text: "12345" }, { type: "lookupStarted" });
    const second = run(first, { type: "typed", text: "zv-2026-000042" }, { type: "lookupStarted" });
    const afterFirst = reduce(second, { type: "lookupSettled", text: "12345", items: first.items });
    expect(afterFirst).toMatchObject({ message: notFoundMessage, found: null, searching: false });
    const afterSecond = reduce(afterFirst, { type: "lookupSettled", text: "zv-2026-000042", items: second.items });
    expect(afterSecond.found?.zvid).toBe("ZV-2026-000042");
    // The second outcome replaces the field's found item but keeps the message of the first.
    expect(afterSecond.message).toBe(notFoundMessage);
  });

  it("clears the message and the found item on every edit", () => {
    for (const text of ["12345", "zv-2026-009999"]) {
      const edited = reduce(lookUpText(loaded(), text), { type: "typed", text: `${text}1` });
      expect(edited).toMatchObject({ message: null, found: null, text: `${text}1` });
    }
  });
});

describe("identifiers with spaces at their ends", () => {
  /** Scans each text in turn: a lookup, then an add when the unit was found. */
  function scan(texts: string[]) {
    let state = loaded();
    const outcomes: (string | null)[] = [];
    for (const text of texts) {
      state = lookUpText(state, text);
      outcomes.push(state.message ?? state.found?.zvid ?? null);
      if (state.found) state = reduce(state, { type: "itemAdded", now });
    }
    return { outcomes, zvids: state.items.slice(0, state.items.length - 3).map((item) => item.zvid), totals: totals(state) };
  }

  const once = { items: 4, listed: 4, cost: "$1,100.00", value: "$1,800.00", profit: "$700.00" };
  it.each([
    ["padded, then bare", ["  zv-2026-001293  ", "zv-2026-001293"], ["ZV-2026-001293", duplicateMessage]],
    ["bare, then padded", ["zv-2026-001293", "\tZV-2026-001293 "], ["ZV-2026-001293", duplicateMessage]],
    ["padded twice", [" zv-2026-001293", "zv-2026-001293\t"], ["ZV-2026-001293", duplicateMessage]],
    ["with a symbology prefix, then without", ["]C1zv-2026-001293", "ZV-2026-001293"], ["ZV-2026-001293", duplicateMessage]],
  ])("%s: the unit is placed once, under its trimmed upper-case ZVID", (_, texts, outcomes) => {
    expect(scan(texts)).toEqual({ outcomes, zvids: ["ZV-2026-001293"], totals: once });
  });

  it("finds a unit already on the pallet behind spaces", () => {
    expect(scan(["  zv-2026-001234 "]).outcomes).toEqual([duplicateMessage]);
  });

  it("looks up the identifier the text holds", () => {
    expect(scan(["  12345  "]).outcomes).toEqual([notFoundMessage]);
    expect(lookUpText(loaded(), "]C1 zv-2026-001293\t").found?.zvid).toBe("ZV-2026-001293");
  });
});

describe("itemAdded", () => {
  it("puts the found unit first and grows the totals", () => {
    const state = reduce(lookUpText(loaded(), "zv-2026-009999"), { type: "itemAdded", now });
    expect(state.items[0]).toEqual({
      id: "4",
      palletId: "1",
      zvid: "ZV-2026-009999",
      title: "MacBook Air M2 - 256GB",
      category: "LAPTOPS",
      grade: "A",
      cost: 650,
      estimatedValue: 950,
      addedAt: now,
    });
    expect(totals(state)).toEqual({ items: 4, listed: 4, cost: "$1,100.00", value: "$1,800.00", profit: "$700.00" });
    expect(state).toMatchObject({ text: "", found: null });
    expect(state.pallet!.updatedAt).toBe("2026-02-09T14:20:00Z");
  });

  it("keeps the item objects already on the list", () => {
    const before = loaded();
    const after = reduce(lookUpText(before, "zv-2026-009999"), { type: "itemAdded", now });
    expect(after.items.slice(1)).toEqual(before.items);
    after.items.slice(1).forEach((item, index) => expect(item).toBe(before.items[index]));
  });

  it("reports a second lookup of the unit just added as a duplicate", () => {
    const added = reduce(lookUpText(loaded(), "zv-2026-009999"), { type: "itemAdded", now });
    expect(lookUpText(added, "ZV-2026-009999").message).toBe(duplicateMessage);
  });

  it("does nothing without a found unit or without a pallet", () => {
    const state = loaded();
    expect(reduce(state, { type: "itemAdded", now })).toBe(state);
    const noPallet = { ...lookUpText(state, "zv-2026-000001"), pallet: null };
    expect(reduce(noPallet, { type: "itemAdded", now })).toBe(noPallet);
  });

  it("gives a free identifier after a removal", () => {
    const afterRemoval = remove(loaded(), "Apple Watch Series 7");
    const first = reduce(lookUpText(afterRemoval, "zv-2026-000002"), { type: "itemAdded", now });
    const second = reduce(lookUpText(remove(first, "iPhone 13 Pro - 256GB - Graphite"), "zv-2026-000003"), { type: "itemAdded", now });
    const ids = second.items.map((item) => item.id);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it("shows a negative profit when the cost passes the value", () => {
    const cheap = { ...sampleBuildPallet(), totalCost: 1000, estimatedValue: 850 };
    expect(formatCurrency(potentialProfit(cheap))).toBe("-$150.00");
  });
});

describe("foundDismissed", () => {
  it("clears the found unit and the text", () => {
    const state = reduce(lookUpText(loaded(), "zv-2026-009999"), { type: "foundDismissed" });
    expect(state).toMatchObject({ found: null, text: "" });
    expect(state.items).toHaveLength(3);
  });
});

describe("itemRemoved", () => {
  it("takes Samsung Galaxy S22 Ultra off and lowers the totals", () => {
    const state = remove(loaded(), "Samsung Galaxy S22 Ultra");
    expect(totals(state)).toEqual({ items: 2, listed: 2, cost: "$300.00", value: "$530.00", profit: "$230.00" });
    expect(dialogNames(state)).toEqual([]);
  });

  it("leaves zero totals and nothing to complete once every unit is off", () => {
    const state = ["iPhone 13 Pro - 256GB - Graphite", "Samsung Galaxy S22 Ultra", "Apple Watch Series 7"].reduce(remove, loaded());
    expect(totals(state)).toEqual({ items: 0, listed: 0, cost: "$0.00", value: "$0.00", profit: "$0.00" });
    expect(canMarkComplete(state)).toBe(false);
    expect(canMarkComplete(loaded())).toBe(true);
  });

  it("only closes the dialog on cancel", () => {
    const asked = reduce(loaded(), askRemove(loaded().items[0]));
    expect(dialogNames(asked)).toEqual(["remove"]);
    const cancelled = reduce(asked, { type: "dialogClosed", name: "remove" });
    expect(dialogNames(cancelled)).toEqual([]);
    expect(cancelled.items).toHaveLength(3);
    expect(cancelled.pallet).toEqual(loaded().pallet);
  });

  it("leaves the totals alone when the unit is no longer on the list", () => {
    const added = reduce(lookUpText(loaded(), "zv-2026-009999"), { type: "itemAdded", now });
    const asked = reduce(added, askRemove(added.items[0]));
    const reloaded = reduce(asked, { type: "loaded", pallet: sampleBuildPallet(), items: sampleBuildItems() });
    const state = reduce(reloaded, { type: "itemRemoved" });
    expect(totals(state)).toEqual({ items: 3, listed: 3, cost: "$450.00", value: "$850.00", profit: "$400.00" });
    expect(dialogNames(state)).toEqual([]);
  });

  it("does nothing once the dialog has closed", () => {
    const cancelled = run(loaded(), askRemove(loaded().items[0]), { type: "dialogClosed", name: "remove" });
    expect(reduce(cancelled, { type: "itemRemoved" })).toBe(cancelled);
  });
});

describe("completed", () => {
  it("marks the pallet complete and closes the dialog", () => {
    const state = run(loaded(), openComplete, { type: "completed", now });
    expect(state.pallet).toMatchObject({ status: "COMPLETE", completedAt: now });
    expect(dialogNames(state)).toEqual([]);
    expect(isReadOnly(state.pallet!)).toBe(true);
  });

  it("closes the dialog on cancel and keeps the pallet building", () => {
    const state = run(loaded(), openComplete, { type: "dialogClosed", name: "complete" });
    expect(dialogNames(state)).toEqual([]);
    expect(state.pallet!.status).toBe("BUILDING");
  });
});

describe("reload", () => {
  it("sets the samples again and keeps the text, the found unit, the message and the dialogs", () => {
    const added = reduce(lookUpText(loaded(), "zv-2026-009999"), { type: "itemAdded", now });
    const busy = run(lookUpText(added, "zv-2026-000001"), openComplete);
    const state = reduce(busy, { type: "loaded", pallet: sampleBuildPallet(), items: sampleBuildItems() });
    expect(totals(state)).toEqual({ items: 3, listed: 3, cost: "$450.00", value: "$850.00", profit: "$400.00" });
    expect(state).toMatchObject({ text: busy.text, found: busy.found, dialogs: [{ name: "complete" }] });
  });
});

describe("read-only", () => {
  it.each(["COMPLETE", "LISTED", "SOLD", "SHIPPED"] as const)("a %s pallet offers no completion", (status) => {
    const state = loaded({ ...sampleBuildPallet(), status });
    expect(isReadOnly(state.pallet!)).toBe(true);
    expect(canMarkComplete(state)).toBe(false);
  });
});

describe("the scan loop's status", () => {
  const status = (state: BuildState) => [state.status, state.statusCount];

  it("says what was found, then what was added with the new count, each as a new status", () => {
    const found = lookUpText(loaded(), "zv-2026-009999");
    expect(status(found)).toEqual(["Item found: MacBook Air M2 - 256GB, press Enter to add", 1]);
    const added = reduce(found, { type: "itemAdded", now });
    expect(status(added)).toEqual(["Added MacBook Air M2 - 256GB. 4 items on pallet", 2]);
    // The same unit found again is a new status, though its text is the last but one.
    expect(status(lookUpText(reduce(added, { type: "typed", text: "" }), "zv-2026-009998"))).toEqual([
      "Item found: MacBook Air M2 - 256GB, press Enter to add",
      3,
    ]);
  });

  it.each([
    ["an edit", (state: BuildState) => reduce(state, { type: "typed", text: "zv" })],
    ["a new lookup", (state: BuildState) => reduce(state, { type: "lookupStarted" })],
    ["a dismissal", (state: BuildState) => reduce(state, { type: "foundDismissed" })],
  ])("is cleared by %s", (_, act) => {
    expect(act(lookUpText(loaded(), "zv-2026-009999")).status).toBeNull();
  });

  it.each(["12345", "zv-2026-001234"])("is left to the alert for %s", (text) => {
    const state = lookUpText(loaded(), text);
    expect([state.message !== null, state.status]).toEqual([true, null]);
  });
});
