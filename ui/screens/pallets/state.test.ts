import { describe, expect, it } from "vitest";
import type { Pallet } from "../../model";
import { samplePallets } from "../../samples";
import {
  canCreate,
  filteredPallets,
  initialState,
  newPalletId,
  reduce,
  statusCounts,
  type PalletsAction,
  type PalletsState,
} from "./state";

const loaded = reduce(initialState, { type: "loaded", pallets: structuredClone([...samplePallets]) });
const run = (...actions: PalletsAction[]) => actions.reduce(reduce, loaded);
const names = (state: PalletsState) => filteredPallets(state).map((pallet) => pallet.name);
const at = "2026-03-01T12:00:00.000Z";
const dialogNames = (state: PalletsState) => state.dialogs.map((dialog) => dialog.name);
const openCreate: PalletsAction = { type: "dialogOpened", dialog: { name: "create" } };
const closeCreate: PalletsAction = { type: "dialogClosed", name: "create" };
/** Delete chosen in the card menu of the sample pallet with that id. */
const chooseDelete = (id: string): PalletsAction => ({
  type: "dialogOpened",
  dialog: { name: "delete", pallet: samplePallets.find((pallet) => pallet.id === id)! },
});

describe("filtering", () => {
  it.each<[string, PalletsAction[], string[]]>([
    ["nothing set", [], samplePallets.map((pallet) => pallet.name)],
    ["a search in any case, anywhere in the name", [{ type: "searchChanged", search: "pHONes" }], ["Premium Phones #015"]],
    ["a search that is a category", [{ type: "searchChanged", search: "laptops" }], []],
    ["a search that is a status", [{ type: "searchChanged", search: "sold" }], []],
    ["a search that is an id", [{ type: "searchChanged", search: "4" }], ["Mixed Electronics #042"]],
    ["a status", [{ type: "statusFilterChanged", status: "SOLD" }], ["Gaming Lot #008"]],
    ["a category", [{ type: "categoryFilterChanged", category: "TVS" }], ["TV Lot #003"]],
    [
      "a search with a status that excludes its match",
      [{ type: "searchChanged", search: "lot" }, { type: "statusFilterChanged", status: "COMPLETE" }],
      ["TV Lot #003"],
    ],
    [
      "status and category together",
      [{ type: "statusFilterChanged", status: "SOLD" }, { type: "categoryFilterChanged", category: "GAMING" }],
      ["Gaming Lot #008"],
    ],
    [
      "status and category with no pallet in common",
      [{ type: "statusFilterChanged", status: "SOLD" }, { type: "categoryFilterChanged", category: "PHONES" }],
      [],
    ],
    ["a search matching nothing", [{ type: "searchChanged", search: "zzz" }], []],
  ])("%s", (_case, actions, expected) => {
    expect(names(run(...actions))).toEqual(expected);
  });

  it("keeps list order with a created pallet first", () => {
    const state = run({ type: "formChanged", change: { name: "Lot Audio" } }, { type: "created", at }, {
      type: "searchChanged",
      search: "LOT",
    });
    expect(names(state)).toEqual(["Lot Audio", "Gaming Lot #008", "TV Lot #003"]);
  });
});

describe("status tiles", () => {
  it("count the whole list whatever the filters", () => {
    const state = run({ type: "searchChanged", search: "zzz" }, { type: "statusFilterChanged", status: "SOLD" });
    expect(statusCounts(state.pallets)).toEqual({ BUILDING: 1, COMPLETE: 1, LISTED: 1, SOLD: 1, SHIPPED: 1 });
  });

  it("count every status, zero included", () => {
    const pallets: Pallet[] = [samplePallets[0], { ...samplePallets[1], id: "9", status: "BUILDING" }];
    expect(statusCounts(pallets)).toEqual({ BUILDING: 2, COMPLETE: 0, LISTED: 0, SOLD: 0, SHIPPED: 0 });
  });

  it.each<[string, PalletsAction[], string]>([
    ["pressing a tile selects its status", [{ type: "tilePressed", status: "SOLD" }], "SOLD"],
    ["pressing it again clears it", [{ type: "tilePressed", status: "SOLD" }, { type: "tilePressed", status: "SOLD" }], "ALL"],
    ["another tile moves the filter", [{ type: "tilePressed", status: "SOLD" }, { type: "tilePressed", status: "LISTED" }], "LISTED"],
    [
      "a tile after the select chose its status clears it",
      [{ type: "statusFilterChanged", status: "LISTED" }, { type: "tilePressed", status: "LISTED" }],
      "ALL",
    ],
  ])("%s", (_case, actions, expected) => {
    expect(run(...actions).statusFilter).toBe(expected);
  });
});

describe("card menu", () => {
  it.each<[string, PalletsAction[], string | null]>([
    ["opens on its button", [{ type: "menuToggled", id: "2" }], "2"],
    ["closes on its button", [{ type: "menuToggled", id: "2" }, { type: "menuToggled", id: "2" }], null],
    ["opening another closes the first", [{ type: "menuToggled", id: "2" }, { type: "menuToggled", id: "4" }], "4"],
    [
      "stays open through filters and dialogs",
      [
        { type: "menuToggled", id: "2" },
        { type: "searchChanged", search: "x" },
        openCreate,
        closeCreate,
      ],
      "2",
    ],
    ["closes when Delete is chosen", [{ type: "menuToggled", id: "2" }, chooseDelete("2")], null],
  ])("%s", (_case, actions, expected) => {
    expect(run(...actions).openMenu).toBe(expected);
  });
});

describe("create", () => {
  const filled: PalletsAction[] = [
    openCreate,
    { type: "formChanged", change: { name: "Audio Lot #001" } },
    { type: "formChanged", change: { category: "AUDIO" } },
  ];

  it("puts a new BUILDING pallet first, closes the dialog and resets the form", () => {
    const before = run(...filled);
    expect(newPalletId(before)).toBe("6");
    const state = reduce(before, { type: "created", at });
    expect(state.pallets).toHaveLength(6);
    expect(state.pallets[0]).toEqual({
      id: "6",
      name: "Audio Lot #001",
      category: "AUDIO",
      status: "BUILDING",
      itemCount: 0,
      totalCost: 0,
      estimatedValue: 0,
      notes: "",
      createdAt: at,
      updatedAt: at,
    });
    expect(state.pallets.slice(1)).toEqual(samplePallets);
    expect(dialogNames(state)).toEqual([]);
    expect(state.form).toEqual({ name: "", category: "MIXED", notes: "" });
  });

  it("carries the typed notes", () => {
    const state = run(...filled, { type: "formChanged", change: { notes: "fragile" } }, { type: "created", at });
    expect(state.pallets[0].notes).toBe("fragile");
  });

  it.each([
    ["", false],
    [" ", true],
    ["a", true],
  ])("name %j can be created: %s", (name, allowed) => {
    const state = run({ type: "formChanged", change: { name } });
    expect(canCreate(state)).toBe(allowed);
    expect(reduce(state, { type: "created", at }).pallets.length).toBe(allowed ? 6 : 5);
  });

  it("keeps what was typed when the dialog is closed", () => {
    const state = run(...filled, { type: "formChanged", change: { notes: "n" } }, closeCreate);
    expect(dialogNames(state)).toEqual([]);
    expect(state.form).toEqual({ name: "Audio Lot #001", category: "AUDIO", notes: "n" });
    expect(run(...filled, closeCreate, openCreate).form.name).toBe("Audio Lot #001");
  });

  it("never repeats an id still in the list after a deletion", () => {
    const state = run(
      chooseDelete("2"),
      { type: "deleteConfirmed" },
      { type: "formChanged", change: { name: "A" } },
      { type: "created", at },
      { type: "formChanged", change: { name: "B" } },
      { type: "created", at },
    );
    const ids = state.pallets.map((pallet) => pallet.id);
    expect(ids).toEqual(["7", "6", "1", "3", "4", "5"]);
  });
});

describe("delete", () => {
  it("removes the chosen pallet once confirmed; the counts follow", () => {
    const state = run(chooseDelete("2"), { type: "deleteConfirmed" });
    expect(names(state)).toEqual(["Mixed Electronics #042", "Gaming Lot #008", "Laptop Bundle #022", "TV Lot #003"]);
    expect(statusCounts(state.pallets).LISTED).toBe(0);
    expect(dialogNames(state)).toEqual([]);
  });

  it("changes nothing when cancelled", () => {
    const state = run(chooseDelete("2"), { type: "dialogClosed", name: "delete" });
    expect(state.pallets).toEqual(samplePallets);
    expect(dialogNames(state)).toEqual([]);
  });

  it("does nothing without a remembered pallet", () => {
    const state = run({ type: "deleteConfirmed" });
    expect(state.pallets).toEqual(samplePallets);
    const twice = run(chooseDelete("2"), { type: "deleteConfirmed" }, { type: "deleteConfirmed" });
    expect(twice.pallets).toHaveLength(4);
  });
});
