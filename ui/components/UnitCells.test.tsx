import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { PalletItem } from "../model";
import { UnitCells } from "./UnitCells";

const unit: PalletItem = {
  id: "1",
  palletId: "1",
  zvid: "ZV-2026-001234",
  title: "iPhone 14 Pro",
  category: "PHONES",
  grade: "A",
  cost: 450,
  estimatedValue: 699.5,
  addedAt: "2026-02-08T11:00:00Z",
};

function cells(changes: Partial<PalletItem>): string[] {
  const { container } = render(
    <table>
      <tbody>
        <tr>
          <UnitCells unit={{ ...unit, ...changes }} />
        </tr>
      </tbody>
    </table>,
  );
  return [...container.querySelectorAll("td")].map((cell) => cell.textContent ?? "");
}

describe("UnitCells", () => {
  it.each<[string, Partial<PalletItem>, string[]]>([
    ["a graded unit", {}, ["ZV-2026-001234", "iPhone 14 Pro", "PHONES", "A", "$450.00", "$699.50"]],
    ["a unit without a grade shows a dash", { grade: "" }, ["ZV-2026-001234", "iPhone 14 Pro", "PHONES", "-", "$450.00", "$699.50"]],
    ["a unit without an estimate is worth $0.00", { estimatedValue: undefined }, ["ZV-2026-001234", "iPhone 14 Pro", "PHONES", "A", "$450.00", "$0.00"]],
  ])("%s", (_, changes, expected) => {
    expect(cells(changes)).toEqual(expected);
  });
});
