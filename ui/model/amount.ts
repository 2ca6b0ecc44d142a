/** What a typed amount of US dollars holds: nothing, an amount, or text that is not one. */
export type TypedAmount = { kind: "empty" } | { kind: "amount"; value: number } | { kind: "unreadable" };

// The en-US form: an optional minus and dollar sign, whole dollars either plain or grouped in
// threes by commas, and at most two decimals ("1,200.50", "$1200", ".5", "-$150"). A decimal
// comma ("1.200,50"), another currency or a third decimal is not read as something else.
const enUsAmount = /^(-?)\$?((?:[1-9]\d{0,2}(?:,\d{3})+)|\d+)?(?:\.(\d{0,2}))?$/;

/** Reads an amount typed in the en-US form; spaces around it do not count. */
export function readAmount(text: string): TypedAmount {
  const trimmed = text.trim();
  if (trimmed === "") return { kind: "empty" };
  const parts = enUsAmount.exec(trimmed);
  if (!parts) return { kind: "unreadable" };
  const [, sign, whole = "", cents = ""] = parts;
  if (whole === "" && cents === "") return { kind: "unreadable" };
  // + 0 turns a typed "-0" into 0.
  return { kind: "amount", value: Number(`${sign}${whole.replaceAll(",", "") || "0"}.${cents || "0"}`) + 0 };
}
