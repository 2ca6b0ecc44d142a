import { describe, expect, it } from "vitest";
import type { Pallet, Sale } from "../../model";
import { salesSamples } from "./samples";
import {
  canAddCustomer,
  canMarkShipped,
  canRecordSale,
  emptySaleForm,
  initialState,
  palletOptions,
  priceFieldText,
  priceProblem,
  reduce,
  salesFigures,
  salesTabs,
  suggestedPrice,
  visibleSales,
  type SalesAction,
  type SalesState,
  type SalesTab,
} from "./state";

const NOW = "2026-02-10T12:00:00.000Z";
const dialogNames = (state: SalesState) => state.dialogs.map((dialog) => dialog.name);
/** The Mark as Shipped button of a sale's row. */
const ship = (sale: Sale): SalesAction => ({ type: "dialogOpened", dialog: { name: "markShipped", sale } });
const shipSample = (id: string) => ship(salesSamples().sales.find((sale) => sale.id === id)!);

function run(...actions: SalesAction[]): SalesState {
  return actions.reduce(reduce, reduce(initialState, { type: "loaded", ...salesSamples() }));
}

const recordTvLot: SalesAction[] = [
  { type: "dialogOpened", dialog: { name: "recordSale" } },
  { type: "palletChosen", palletId: "5" },
  { type: "customerChosen", customerId: "3" },
  { type: "saleRecorded", at: NOW },
];

describe("figures and tabs", () => {
  it.each([
    { after: "loading", actions: [], figures: [8300, 3300, 2, 0, 1, 1], tabs: "Pending (0) | Awaiting Shipment (1) | Shipped (1)" },
    {
      after: "recording TV Lot at 7500",
      actions: recordTvLot,
      figures: [15800, 6600, 3, 1, 1, 1],
      tabs: "Pending (1) | Awaiting Shipment (1) | Shipped (1)",
    },
    {
      after: "marking it paid",
      actions: [...recordTvLot, { type: "markedPaid", saleId: "3" }],
      figures: [15800, 6600, 3, 0, 2, 1],
      tabs: "Pending (0) | Awaiting Shipment (2) | Shipped (1)",
    },
    {
      after: "shipping sale 1",
      actions: [
        ...recordTvLot,
        { type: "markedPaid", saleId: "3" },
        shipSample("1"),
        { type: "markedShipped", at: NOW },
      ],
      figures: [15800, 6600, 3, 0, 1, 2],
      tabs: "Pending (0) | Awaiting Shipment (1) | Shipped (2)",
    },
  ] satisfies { after: string; actions: SalesAction[]; figures: number[]; tabs: string }[])(
    "after $after",
    ({ actions, figures: [revenue, profit, count, pending, awaiting, shipped], tabs }) => {
      const state = run(...actions);
      expect(salesFigures(state.sales)).toEqual({ revenue, profit, count, pending, awaiting, shipped });
      expect(salesTabs(state.sales).map((tab) => tab.value)).toEqual(["all", "pending", "awaiting", "shipped"]);
      expect(salesTabs(state.sales).map((tab) => tab.title)).toEqual(["All Sales", ...tabs.split(" | ")]);
      // Each tab's count is the number of rows it shows.
      const shown = (tab: SalesTab) => visibleSales({ sales: state.sales, search: "", activeTab: tab }).length;
      expect([shown("pending"), shown("awaiting"), shown("shipped")]).toEqual([pending, awaiting, shipped]);
    },
  );

  it("counts a sale without a pallet at no cost", () => {
    const [sale] = salesSamples().sales;
    expect(salesFigures([{ ...sale, pallet: undefined }]).profit).toBe(2800);
  });
});

describe("visible sales", () => {
  it.each([
    ["", "all", ["1", "2"]],
    ["GAMING", "all", ["1"]],
    ["Resellers", "all", ["2"]],
    ["lot #0", "all", ["1"]],
    ["Wire", "all", []],
    ["PRO123", "all", []],
    ["2800", "all", []],
    ["", "pending", []],
    ["", "awaiting", ["1"]],
    ["", "shipped", ["2"]],
    ["gaming", "shipped", []],
  ] as const)("search %j on tab %s", (search, tab, ids) => {
    const state = run({ type: "searchChanged", text: search }, { type: "tabChosen", tab });
    expect(visibleSales(state).map((sale) => sale.id)).toEqual(ids);
  });

  it("matches the customer's name but not the company", () => {
    const [sale] = salesSamples().sales;
    const sales = [{ ...sale, customer: { ...sale.customer!, name: "Nora Quint", company: "Quint Trading" } }];
    const find = (search: string) => visibleSales({ sales, search, activeTab: "all" }).length;
    expect([find("nora"), find("trading")]).toEqual([1, 0]);
  });

  it("keeps list order with the newest sale first", () => {
    expect(visibleSales(run(...recordTvLot)).map((sale) => sale.id)).toEqual(["3", "1", "2"]);
  });
});

describe("sale price", () => {
  const pallet = (listPrice: number | undefined, estimatedValue: number): Pallet => ({
    ...salesSamples().availablePallets[1],
    listPrice,
    estimatedValue,
  });

  it.each([
    ["list price", pallet(3800, 4500), 3800],
    ["estimated value without list price", pallet(undefined, 7500), 7500],
    ["estimated value when list price is 0", pallet(0, 4500), 4500],
    ["0 without either", pallet(0, 0), 0],
    ["0 for no pallet", undefined, 0],
  ])("from the pallet choice: %s", (_, chosen, price) => {
    expect(suggestedPrice(chosen)).toBe(price);
  });

  it.each([
    ["2", 3800],
    ["5", 7500],
    ["", 0],
  ])("choosing pallet %j overwrites a typed price with %d", (palletId, price) => {
    const state = run({ type: "priceTyped", text: "99" }, { type: "palletChosen", palletId });
    expect(state.saleForm).toMatchObject({ palletId, salePrice: price, priceText: priceFieldText(price) });
  });

  const amountMessage = "Enter an amount in dollars, such as 1,200.50";
  const aboveZero = "Enter a price above $0.00";
  it.each([
    ["3800", 3800, undefined],
    ["1,200.50", 1200.5, undefined],
    ["$1200", 1200, undefined],
    [" 2799.5 ", 2799.5, undefined],
    ["", 0, undefined],
    ["   ", 0, undefined],
    ["0", 0, aboveZero],
    ["-40", -40, aboveZero],
    ["1,20.00", 0, amountMessage],
    ["12.3.4", 0, amountMessage],
    ["€1.200,50", 0, amountMessage],
    ["1e3", 0, amountMessage],
    ["abc", 0, amountMessage],
  ])("typed %j gives %d and the message %j", (text, price, message) => {
    const { saleForm } = run({ type: "priceTyped", text });
    expect(saleForm).toMatchObject({ salePrice: price, priceText: text });
    expect(priceProblem(saleForm)).toBe(message);
  });

  it("shows no message for a price the pallet choice brings, nor once the choice is undone", () => {
    const chosen = run({ type: "priceTyped", text: "abc" }, { type: "palletChosen", palletId: "5" });
    expect(priceProblem(chosen.saleForm)).toBeUndefined();
    expect(priceProblem(reduce(chosen, { type: "palletChosen", palletId: "" }).saleForm)).toBeUndefined();
  });

  it.each([
    [0, ""],
    [3800, "3800"],
    [2799.5, "2799.5"],
    [0.1 + 0.2, "0.3"],
    [-40, "-40"],
  ])("the field shows %d as %j", (price, text) => {
    expect(priceFieldText(price)).toBe(text);
  });

  it("shows nothing in the field before a price is chosen or typed", () => {
    expect(run({ type: "dialogOpened", dialog: { name: "recordSale" } }).saleForm.priceText).toBe("");
  });

  /**
   * Selects the field's text and types `text` one key at a time, each key joining the text the
   * field shows at that moment, then presses Record Sale: what the field shows at the end, and the
   * price the new sale was recorded at (none when nothing was recorded).
   */
  function typeAndRecord(text: string) {
    let state = run(
      { type: "dialogOpened", dialog: { name: "recordSale" } },
      { type: "palletChosen", palletId: "5" },
      { type: "customerChosen", customerId: "3" },
      { type: "priceTyped", text: "" },
    );
    for (const key of text) state = reduce(state, { type: "priceTyped", text: state.saleForm.priceText + key });
    const shown = state.saleForm.priceText;
    state = reduce(state, { type: "saleRecorded", at: NOW });
    const sale = state.sales.length === 3 ? state.sales[0] : undefined;
    return { shown, recorded: sale && [sale.salePrice, sale.pallet?.soldPrice] };
  }

  it.each([
    ["10.05", 10.05],
    ["0.5", 0.5],
    [".5", 0.5],
    ["2799.05", 2799.05],
    ["1,200.50", 1200.5],
    ["$1,200.50", 1200.5],
    ["$1200", 1200],
    ["1e3", undefined],
    ["1,200.505", undefined],
    ["12.3.4", undefined],
    ["-150", undefined],
    ["-0.5", undefined],
    ["abc", undefined],
    ["", undefined],
  ])("typed key by key, %j stands in the field and records the sale at %s", (text, price) => {
    expect(typeAndRecord(text)).toEqual({ shown: text, recorded: price === undefined ? undefined : [price, price] });
  });
});

describe("enabling", () => {
  const ready = { ...emptySaleForm, palletId: "5", customerId: "1", salePrice: 7500 };
  it.each([
    ["complete", ready, true],
    ["negative price", { ...ready, salePrice: -1 }, false],
    ["price -0.01", { ...ready, salePrice: -0.01 }, false],
    ["price 0.01", { ...ready, salePrice: 0.01 }, true],
    ["no pallet", { ...ready, palletId: "" }, false],
    ["no customer", { ...ready, customerId: "" }, false],
    ["price 0", { ...ready, salePrice: 0 }, false],
  ])("Record Sale with %s", (_, form, enabled) => {
    expect(canRecordSale(form)).toBe(enabled);
  });

  it.each([
    ["", false],
    [" ", true],
    ["Nora", true],
  ])("Add Customer with name %j", (name, enabled) => {
    expect(canAddCustomer({ name, email: "", phone: "", company: "", notes: "" })).toBe(enabled);
  });
});

describe("recording a sale", () => {
  it("puts a PENDING sale with a sold copy of the pallet first and takes the pallet off the choice", () => {
    const before = run();
    const state = run(
      { type: "dialogOpened", dialog: { name: "recordSale" } },
      { type: "palletChosen", palletId: "2" },
      { type: "customerChosen", customerId: "1" },
      { type: "saleFieldTyped", field: "paymentMethod", text: "Check" },
      { type: "saleFieldTyped", field: "notes", text: "dock 4" },
      { type: "saleRecorded", at: NOW },
    );
    const [sale] = state.sales;
    expect(sale).toEqual({
      id: "3",
      palletId: "2",
      customerId: "1",
      salePrice: 3800,
      paymentMethod: "Check",
      paymentStatus: "PENDING",
      shippingMethod: "",
      notes: "dock 4",
      soldAt: NOW,
      pallet: { ...before.availablePallets[1], status: "SOLD", soldPrice: 3800 },
      customer: before.customers[0],
    });
    expect(state.sales.slice(1)).toEqual(before.sales);
    expect(state.customers).toEqual(before.customers);
    expect(state.availablePallets.map((pallet) => pallet.id)).toEqual(["5"]);
    expect(dialogNames(state)).toEqual([]);
    expect(state.saleForm).toEqual(emptySaleForm);
  });

  it("offers the available pallets with their estimated value, and none once both are sold", () => {
    expect(palletOptions(run().availablePallets).map((option) => option.label)).toEqual([
      "Select a pallet",
      "TV Lot #003 ($7,500.00)",
      "Premium Phones #015 ($4,500.00)",
    ]);
    const soldOut = run(
      ...recordTvLot,
      { type: "palletChosen", palletId: "2" },
      { type: "customerChosen", customerId: "2" },
      { type: "saleRecorded", at: NOW },
    );
    expect(soldOut.sales.map((sale) => sale.id)).toEqual(["4", "3", "1", "2"]);
    expect(palletOptions(soldOut.availablePallets)).toEqual([{ value: "", label: "Select a pallet" }]);
  });

  it("records nothing while the form is incomplete", () => {
    const state = run({ type: "palletChosen", palletId: "5" }, { type: "saleRecorded", at: NOW });
    expect(state.sales).toHaveLength(2);
    expect(state.saleForm.palletId).toBe("5");
  });

  it("keeps every entry across Cancel", () => {
    const state = run(
      { type: "dialogOpened", dialog: { name: "recordSale" } },
      { type: "palletChosen", palletId: "5" },
      { type: "priceTyped", text: "7000" },
      { type: "saleFieldTyped", field: "shippingMethod", text: "Pickup" },
      { type: "dialogClosed", name: "recordSale" },
      { type: "dialogOpened", dialog: { name: "recordSale" } },
    );
    expect(dialogNames(state)).toEqual(["recordSale"]);
    expect(state.saleForm).toEqual({
      ...emptySaleForm,
      palletId: "5",
      salePrice: 7000,
      priceText: "7000",
      shippingMethod: "Pickup",
    });
  });
});

describe("adding a customer", () => {
  it("appends it at $0, chooses it in the sale form and leaves the Record Sale dialog open", () => {
    const over = run(
      { type: "dialogOpened", dialog: { name: "recordSale" } },
      { type: "palletChosen", palletId: "5" },
      { type: "customerChosen", customerId: "1" },
      { type: "dialogOpened", dialog: { name: "addCustomer" } },
    );
    expect(dialogNames(over)).toEqual(["recordSale", "addCustomer"]);
    const state = ([
      { type: "customerFieldTyped", field: "name", text: "Nora Quint" },
      { type: "customerFieldTyped", field: "phone", text: "555-000-1111" },
      { type: "customerAdded", at: NOW },
    ] satisfies SalesAction[]).reduce(reduce, over);
    expect(state.customers.map((customer) => customer.id)).toEqual(["1", "2", "3", "4"]);
    expect(state.customers[3]).toEqual({
      id: "4",
      name: "Nora Quint",
      email: "",
      phone: "555-000-1111",
      company: "",
      notes: "",
      totalPurchases: 0,
      createdAt: NOW,
    });
    expect(state.saleForm).toEqual({ ...emptySaleForm, palletId: "5", customerId: "4", salePrice: 7500, priceText: "7500" });
    expect(dialogNames(state)).toEqual(["recordSale"]);
    expect(state.customerForm.name).toBe("");
  });

  it("adds nothing without a name", () => {
    expect(run({ type: "customerAdded", at: NOW }).customers).toHaveLength(3);
  });
});

describe("payment and shipping", () => {
  it("marks only the chosen sale paid", () => {
    const recorded = run(...recordTvLot);
    const state = reduce(recorded, { type: "markedPaid", saleId: "3" });
    expect(state.sales[0]).toEqual({ ...recorded.sales[0], paymentStatus: "PAID" });
    expect(state.sales.slice(1)).toEqual(recorded.sales.slice(1));
  });

  it.each([
    ["PRO999", "PRO999"],
    ["  PRO 999 ", "PRO 999"],
    ["", ""],
  ])("typed %j, stores shipping time, tracking %j and a shipped pallet, then clears the text", (typed, stored) => {
    const before = run();
    const state = run(
      shipSample("1"),
      { type: "trackingTyped", text: typed },
      { type: "markedShipped", at: NOW },
    );
    expect(state.sales[0]).toEqual({
      ...before.sales[0],
      shippedAt: NOW,
      trackingNumber: stored,
      pallet: { ...before.sales[0].pallet, status: "SHIPPED" },
    });
    expect(state.sales[0].pallet).not.toHaveProperty("shippedAt");
    expect(state).toMatchObject({ dialogs: [], trackingNumber: "" });
  });

  it.each([
    ["", true],
    ["PRO1", true],
    [" PRO1 ", true],
    [" ", false],
    ["   ", false],
  ])("Mark Shipped with tracking %j: %s", (text, enabled) => {
    expect(canMarkShipped(text)).toBe(enabled);
    const opened = run(shipSample("1"), { type: "trackingTyped", text });
    const shipped = reduce(opened, { type: "markedShipped", at: NOW });
    expect(shipped === opened).toBe(!enabled);
  });

  it("keeps the tracking text across Cancel, into the next dialog for any sale", () => {
    const cancelled = run(
      ...recordTvLot,
      { type: "markedPaid", saleId: "3" },
      shipSample("1"),
      { type: "trackingTyped", text: "TRK-1" },
      { type: "dialogClosed", name: "markShipped" },
    );
    expect(cancelled).toMatchObject({ dialogs: [], trackingNumber: "TRK-1" });
    expect(reduce(cancelled, { type: "markedShipped", at: NOW })).toBe(cancelled);
    const reopened = reduce(cancelled, ship(cancelled.sales[0]));
    expect(reopened).toMatchObject({ dialogs: [{ name: "markShipped", sale: { id: "3" } }], trackingNumber: "TRK-1" });
    const shipped = reduce(reopened, { type: "markedShipped", at: NOW });
    expect(shipped.sales.map((sale) => sale.trackingNumber)).toEqual(["TRK-1", undefined, "PRO123456789"]);
  });
});

describe("samples", () => {
  it("are fresh copies on every load", () => {
    const first = salesSamples();
    first.sales[0].pallet!.name = "changed";
    first.customers[0].name = "changed";
    first.availablePallets[0].name = "changed";
    const second = salesSamples();
    expect(second.sales[0].pallet!.name).toBe("Gaming Lot #008");
    expect(second.customers[0].name).toBe("ABC Electronics Wholesale");
    expect(second.availablePallets[0].name).toBe("TV Lot #003");
  });
});

describe("the status of a sale action", () => {
  const loadedState = () => reduce(initialState, { type: "loaded", ...salesSamples() });

  it("says a sale was recorded, then paid, then shipped, and clears when a dialog opens", () => {
    const steps: SalesAction[] = [
      { type: "dialogOpened", dialog: { name: "recordSale" } },
      { type: "palletChosen", palletId: "5" },
      { type: "customerChosen", customerId: "1" },
      { type: "saleRecorded", at: NOW },
    ];
    const recorded = steps.reduce(reduce, loadedState());
    expect(recorded.status).toEqual({
      action: "recorded",
      saleId: "3",
      text: "Sale recorded: TV Lot #003 to ABC Electronics Wholesale for $7,500.00, payment pending",
    });
    const paid = reduce(recorded, { type: "markedPaid", saleId: "3" });
    expect(paid.status).toEqual({ action: "paid", saleId: "3", text: "TV Lot #003 marked paid, ready to ship" });
    const shipping = reduce(paid, { type: "dialogOpened", dialog: { name: "markShipped", sale: paid.sales[0] } });
    expect(shipping.status).toBeNull();
    const shipped = reduce(shipping, { type: "markedShipped", at: NOW });
    expect(shipped.status).toEqual({ action: "shipped", saleId: "3", text: "TV Lot #003 marked shipped" });
  });

  it("stays unset when nothing was done", () => {
    const state = loadedState();
    const untouched = [reduce(state, { type: "markedPaid", saleId: "9" }), reduce(state, { type: "saleRecorded", at: NOW })];
    expect(untouched.map((each) => each.status)).toEqual([null, null]);
  });
});
