// Formatters are made once: the local time zone is read when the module loads.
const currency = new Intl.NumberFormat("en-US", {
  style: "currency",
  currency: "USD",
  minimumFractionDigits: 2,
  maximumFractionDigits: 2,
  roundingMode: "halfExpand",
  // A negative amount that rounds to zero shows as $0.00, not -$0.00.
  signDisplay: "negative",
});

const date = new Intl.DateTimeFormat("en-US", { month: "short", day: "numeric", year: "numeric" });

const dateTime = new Intl.DateTimeFormat("en-US", {
  month: "short",
  day: "numeric",
  year: "numeric",
  hour: "2-digit",
  minute: "2-digit",
  hourCycle: "h12",
});

/** US dollars in the en-US form: $52,000.00, -$150.00. */
export function formatCurrency(amount: number): string {
  return currency.format(amount);
}

/** Calendar date of an ISO time in the local zone: Feb 9, 2026. */
export function formatDate(time: string): string {
  return date.format(new Date(time));
}

/** Date and 12-hour time of an ISO time in the local zone: Feb 8, 2026, 02:30 PM. */
export function formatDateTime(time: string): string {
  return dateTime.format(new Date(time));
}
