import { closeDialog, openDialog, reduceDialogs, type DialogAction } from "../../lib";
import {
  formatCurrency,
  newId,
  readAmount,
  type Customer,
  type Pallet,
  type Sale,
  type SelectOption,
  type TabItem,
} from "../../model";
import type { SalesSamples } from "./samples";

export type SalesTab = "all" | "pending" | "awaiting" | "shipped";

export type SaleForm = {
  palletId: string;
  customerId: string;
  salePrice: number;
  /** The price field's text: as typed, or the chosen pallet's price; the field shows it as it stands. */
  priceText: string;
  paymentMethod: string;
  shippingMethod: string;
  notes: string;
};

export type CustomerForm = { name: string; email: string; phone: string; company: string; notes: string };

export type SalesState = {
  sales: Sale[];
  customers: Customer[];
  availablePallets: Pallet[];
  search: string;
  activeTab: SalesTab;
  /** Open dialogs, the topmost last: Add Customer opened from Record Sale lies over it. */
  dialogs: readonly SalesDialog[];
  trackingNumber: string;
  saleForm: SaleForm;
  customerForm: CustomerForm;
  /** What the last sale action did, said for assistive technology; the row and the figures show it. */
  status: SalesStatus | null;
};

/** `saleId`: the sale it speaks of. */
export type SalesStatus = { action: "recorded" | "paid" | "shipped"; saleId: string; text: string };

export type SalesDialog = { name: "recordSale" } | { name: "addCustomer" } | { name: "markShipped"; sale: Sale };
export type SaleTextField = "paymentMethod" | "shippingMethod" | "notes";
export type CustomerTextField = "name" | "email" | "phone" | "company";

export type SalesAction =
  | ({ type: "loaded" } & SalesSamples)
  | { type: "searchChanged"; text: string }
  | { type: "tabChosen"; tab: SalesTab }
  | DialogAction<SalesDialog>
  | { type: "markedPaid"; saleId: string }
  | { type: "trackingTyped"; text: string }
  | { type: "markedShipped"; at: string }
  | { type: "palletChosen"; palletId: string }
  | { type: "customerChosen"; customerId: string }
  | { type: "priceTyped"; text: string }
  | { type: "saleFieldTyped"; field: SaleTextField; text: string }
  | { type: "saleRecorded"; at: string }
  | { type: "customerFieldTyped"; field: CustomerTextField; text: string }
  | { type: "customerAdded"; at: string };

export const emptySaleForm: SaleForm = {
  palletId: "",
  customerId: "",
  salePrice: 0,
  priceText: "",
  paymentMethod: "",
  shippingMethod: "",
  notes: "",
};

export const emptyCustomerForm: CustomerForm = { name: "", email: "", phone: "", company: "", notes: "" };

export const initialState: SalesState = {
  sales: [],
  customers: [],
  availablePallets: [],
  search: "",
  activeTab: "all",
  dialogs: [],
  trackingNumber: "",
  saleForm: emptySaleForm,
  customerForm: emptyCustomerForm,
  status: null,
};

const palletName = (sale: Sale) => sale.pallet?.name ?? `Pallet ${sale.palletId}`;

/** The price a chosen pallet suggests: its list price, else its estimated value, else 0. */
export function suggestedPrice(pallet: Pallet | undefined): number {
  if (!pallet) return 0;
  if (pallet.listPrice !== undefined && pallet.listPrice !== 0) return pallet.listPrice;
  return pallet.estimatedValue || 0;
}

/** The price a typed text gives: its amount, or 0 when it holds none or is not an amount. */
export function priceOf(text: string): number {
  const read = readAmount(text);
  return read.kind === "amount" ? read.value : 0;
}

function replaceSale(sales: Sale[], id: string, change: (sale: Sale) => Sale): Sale[] {
  return sales.map((sale) => (sale.id === id ? change(sale) : sale));
}

function recordSale(state: SalesState, at: string): SalesState {
  const form = state.saleForm;
  const pallet = state.availablePallets.find((candidate) => candidate.id === form.palletId);
  const customer = state.customers.find((candidate) => candidate.id === form.customerId);
  if (!canRecordSale(form) || !pallet || !customer) return state;
  const sale: Sale = {
    id: newId(state.sales),
    palletId: form.palletId,
    customerId: form.customerId,
    salePrice: form.salePrice,
    paymentMethod: form.paymentMethod,
    paymentStatus: "PENDING",
    shippingMethod: form.shippingMethod,
    notes: form.notes,
    soldAt: at,
    pallet: { ...pallet, status: "SOLD", soldPrice: form.salePrice },
    customer: { ...customer },
  };
  return {
    ...state,
    sales: [sale, ...state.sales],
    availablePallets: state.availablePallets.filter((candidate) => candidate.id !== form.palletId),
    dialogs: closeDialog(state.dialogs, "recordSale"),
    saleForm: emptySaleForm,
    status: {
      action: "recorded",
      saleId: sale.id,
      text: `Sale recorded: ${pallet.name} to ${customer.name} for ${formatCurrency(sale.salePrice)}, payment pending`,
    },
  };
}

function addCustomer(state: SalesState, at: string): SalesState {
  const form = state.customerForm;
  if (!canAddCustomer(form)) return state;
  const customer: Customer = { id: newId(state.customers), ...form, notes: "", totalPurchases: 0, createdAt: at };
  return {
    ...state,
    customers: [...state.customers, customer],
    saleForm: { ...state.saleForm, customerId: customer.id },
    dialogs: closeDialog(state.dialogs, "addCustomer"),
    customerForm: emptyCustomerForm,
  };
}

function markShipped(state: SalesState, at: string): SalesState {
  const shipping = openDialog(state.dialogs, "markShipped")?.sale;
  if (!shipping || !canMarkShipped(state.trackingNumber)) return state;
  return {
    ...state,
    dialogs: closeDialog(state.dialogs, "markShipped"),
    trackingNumber: "",
    status: { action: "shipped", saleId: shipping.id, text: `${palletName(shipping)} marked shipped` },
    sales: replaceSale(state.sales, shipping.id, (sale) => ({
      ...sale,
      shippedAt: at,
      trackingNumber: state.trackingNumber.trim(),
      pallet: sale.pallet && { ...sale.pallet, status: "SHIPPED" },
    })),
  };
}

export function reduce(state: SalesState, action: SalesAction): SalesState {
  switch (action.type) {
    case "loaded":
      return {
        ...state,
        sales: action.sales,
        customers: action.customers,
        availablePallets: action.availablePallets,
      };
    case "searchChanged":
      return { ...state, search: action.text };
    case "tabChosen":
      return { ...state, activeTab: action.tab };
    case "dialogOpened":
      return { ...state, dialogs: reduceDialogs(state.dialogs, action), status: null };
    case "dialogClosed":
      return { ...state, dialogs: reduceDialogs(state.dialogs, action) };
    case "markedPaid": {
      const paid = state.sales.find((sale) => sale.id === action.saleId);
      if (!paid) return state;
      return {
        ...state,
        sales: replaceSale(state.sales, action.saleId, (sale) => ({ ...sale, paymentStatus: "PAID" })),
        status: { action: "paid", saleId: paid.id, text: `${palletName(paid)} marked paid, ready to ship` },
      };
    }
    case "trackingTyped":
      return { ...state, trackingNumber: action.text };
    case "markedShipped":
      return markShipped(state, action.at);
    case "palletChosen": {
      const pallet = state.availablePallets.find((candidate) => candidate.id === action.palletId);
      // The price is read back from the text shown, so the two never disagree.
      const priceText = priceFieldText(suggestedPrice(pallet));
      return {
        ...state,
        saleForm: { ...state.saleForm, palletId: action.palletId, salePrice: priceOf(priceText), priceText },
      };
    }
    case "customerChosen":
      return { ...state, saleForm: { ...state.saleForm, customerId: action.customerId } };
    case "priceTyped":
      // The text stands as typed: rebuilding it from the number would turn "10.0" into "10" mid-typing.
      return { ...state, saleForm: { ...state.saleForm, salePrice: priceOf(action.text), priceText: action.text } };
    case "saleFieldTyped":
      return { ...state, saleForm: { ...state.saleForm, [action.field]: action.text } };
    case "saleRecorded":
      return recordSale(state, action.at);
    case "customerFieldTyped":
      return { ...state, customerForm: { ...state.customerForm, [action.field]: action.text } };
    case "customerAdded":
      return addCustomer(state, action.at);
  }
}

// Selectors

export type SalesFigures = {
  revenue: number;
  profit: number;
  count: number;
  pending: number;
  awaiting: number;
  shipped: number;
};

/** Not paid yet: the row offers "Mark as Paid". */
export const isPending = (sale: Sale) => sale.paymentStatus === "PENDING";
/** Paid and not shipped: "Ready to Ship", and the row offers "Mark as Shipped". */
export const isAwaitingShipment = (sale: Sale) => sale.paymentStatus === "PAID" && sale.shippedAt === undefined;
export const isShipped = (sale: Sale) => sale.shippedAt !== undefined;

/** Profit of one sale over its pallet's cost; a sale without a pallet costs nothing. */
export function saleProfit(sale: Sale): number {
  return sale.salePrice - (sale.pallet?.totalCost ?? 0);
}

/** The summary figures, always over the whole sales list. */
export function salesFigures(sales: readonly Sale[]): SalesFigures {
  return {
    revenue: sales.reduce((sum, sale) => sum + sale.salePrice, 0),
    profit: sales.reduce((sum, sale) => sum + saleProfit(sale), 0),
    count: sales.length,
    pending: sales.filter(isPending).length,
    awaiting: sales.filter(isAwaitingShipment).length,
    shipped: sales.filter(isShipped).length,
  };
}

export function salesTabs(sales: readonly Sale[]): TabItem[] {
  const { pending, awaiting, shipped } = salesFigures(sales);
  return [
    { title: "All Sales", value: "all" },
    { title: `Pending (${pending})`, value: "pending" },
    { title: `Awaiting Shipment (${awaiting})`, value: "awaiting" },
    { title: `Shipped (${shipped})`, value: "shipped" },
  ];
}

const tabFilter: Record<SalesTab, (sale: Sale) => boolean> = {
  all: () => true,
  pending: isPending,
  awaiting: isAwaitingShipment,
  shipped: isShipped,
};

/** The sales of the active tab whose pallet or customer name holds the search text, in list order. */
export function visibleSales(state: Pick<SalesState, "sales" | "search" | "activeTab">): Sale[] {
  const needle = state.search.toLowerCase();
  const matches = (sale: Sale) =>
    (sale.pallet?.name.toLowerCase().includes(needle) ?? false) ||
    (sale.customer?.name.toLowerCase().includes(needle) ?? false);
  return state.sales.filter((sale) => tabFilter[state.activeTab](sale) && (needle === "" || matches(sale)));
}

/** A sale needs a pallet, a customer and a price above 0: a negative price would record a loss as a sale. */
export function canRecordSale(form: SaleForm): boolean {
  return form.palletId !== "" && form.customerId !== "" && form.salePrice > 0;
}

/** Why the typed price cannot be taken, or nothing while it can or while the field is empty. */
export function priceProblem(form: Pick<SaleForm, "priceText">): string | undefined {
  const read = readAmount(form.priceText);
  if (read.kind === "unreadable") return "Enter an amount in dollars, such as 1,200.50";
  if (read.kind === "amount" && read.value <= 0) return "Enter a price above $0.00";
  return undefined;
}

/**
 * The tracking number is optional, but text of spaces alone is no tracking number: it is a slip,
 * not a blank to store.
 */
export function canMarkShipped(trackingNumber: string): boolean {
  return trackingNumber === "" || trackingNumber.trim() !== "";
}

export function canAddCustomer(form: CustomerForm): boolean {
  return form.name !== "";
}

export function palletOptions(pallets: readonly Pallet[]): SelectOption[] {
  return [
    { value: "", label: "Select a pallet" },
    ...pallets.map((pallet) => ({ value: pallet.id, label: `${pallet.name} (${formatCurrency(pallet.estimatedValue)})` })),
  ];
}

export function customerOptions(customers: readonly Customer[]): SelectOption[] {
  return [
    { value: "", label: "Select a customer" },
    ...customers.map((customer) => ({ value: customer.id, label: customer.name })),
  ];
}

/** The field's text for a chosen price, to the cent: nothing while the price is 0. */
export function priceFieldText(price: number): string {
  return price === 0 ? "" : String(Math.round(price * 100) / 100);
}
