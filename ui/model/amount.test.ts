import { describe, expect, it } from "vitest";
import { readAmount, type TypedAmount } from "./amount";
import { formatCurrency } from "./format";

const amount = (value: number): TypedAmount => ({ kind: "amount", value });
const unreadable: TypedAmount = { kind: "unreadable" };
const empty: TypedAmount = { kind: "empty" };

describe("readAmount", () => {
  it.each<[string, TypedAmount]>([
    ["1,200.50", amount(1200.5)],
    ["$1,200.50", amount(1200.5)],
    ["1200", amount(1200)],
    ["$1200", amount(1200)],
    ["1200.5", amount(1200.5)],
    ["7500", amount(7500)],
    ["1,234,567.89", amount(1234567.89)],
    ["0.50", amount(0.5)],
    [".5", amount(0.5)],
    ["$.05", amount(0.05)],
    ["1200.", amount(1200)],
    ["007", amount(7)],
    ["  1,200.50  ", amount(1200.5)],
    ["\u00a0$1200\u00a0", amount(1200)],
    ["0", amount(0)],
    ["0.00", amount(0)],
    ["-0", amount(0)],
    ["-5", amount(-5)],
    ["-$150.00", amount(-150)],
    ["", empty],
    ["   ", empty],
    ["1,20.00", unreadable],
    ["1,2000", unreadable],
    ["12,00", unreadable],
    ["0,500", unreadable],
    [",500", unreadable],
    ["1200,50", unreadable],
    ["1 200.50", unreadable],
    ["$ 1200", unreadable],
    ["$-5", unreadable],
    ["+5", unreadable],
    ["12.3.4", unreadable],
    ["1,200.505", unreadable],
    ["€1.200,50", unreadable],
    ["1.200,50", unreadable],
    ["1200 USD", unreadable],
    ["1e3", unreadable],
    ["abc", unreadable],
    ["12abc", unreadable],
    ["٣٤", unreadable],
    ["$", unreadable],
    ["-", unreadable],
    [".", unreadable],
    ["$.", unreadable],
  ])("%j reads as %j", (text, read) => {
    expect(readAmount(text)).toEqual(read);
  });

  it.each([0.01, 0.5, 850, 1200.5, 3167, 52000, 1234567.89, -150, -0.5])(
    "reads back what formatCurrency writes for %d",
    (value) => {
      expect(readAmount(formatCurrency(value))).toEqual(amount(value));
    },
  );
});
