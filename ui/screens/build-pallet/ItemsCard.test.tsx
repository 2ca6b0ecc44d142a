import { act, render } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { PalletItem } from "../../model";
import { ItemsCard } from "./ItemsCard";

const unit = (n: number): PalletItem => ({
  id: String(n),
  palletId: "1",
  zvid: `ZV-2026-${String(n).padStart(6, "0")}`,
  title: `Unit ${n}`,
  category: "PHONES",
  grade: "A",
  cost: 1,
  addedAt: "2026-02-08T11:00:00Z",
});
// Newest first, as the screen keeps them.
const pallet = (count: number) => Array.from({ length: count }, (_, index) => unit(count - index));

function renderCard(items: PalletItem[]) {
  const view = render(
    <main>
      <ItemsCard items={items} readOnly={false} onAskRemove={() => {}} />
    </main>,
  );
  const main = view.container.querySelector("main")!;
  const drawn = () => [...view.container.querySelectorAll<HTMLTableRowElement>("tbody tr:not([aria-hidden])")];
  return { ...view, main, drawn };
}

// A full motion row per drawn row makes these slower than the 5 s default on a busy machine.
describe("the items table of a long pallet", { timeout: 60_000 }, () => {
  it("draws the rows in view, newest first, and tells where they stand among all of them", () => {
    const { container, drawn } = renderCard(pallet(500));
    const rows = drawn();
    expect(rows.length).toBeGreaterThan(10);
    expect(rows.length).toBeLessThan(60);
    expect(container.querySelector("table")!.getAttribute("aria-rowcount")).toBe("501");
    expect(rows.map((row) => row.getAttribute("aria-rowindex"))).toEqual(rows.map((_, index) => String(index + 2)));
    expect(rows.map((row) => row.cells[0].textContent)).toEqual(rows.map((_, index) => unit(500 - index).zvid));
    // The rows not drawn still take their room below, so the page scrolls as far as it did.
    const below = container.querySelector<HTMLTableCellElement>("tbody tr[aria-hidden]:last-child td")!;
    expect(parseFloat(below.style.height)).toBe((500 - rows.length) * 53);
  });

  it("plays the entrance for a unit just added, not for rows drawn as the view scrolls to them", async () => {
    const items = pallet(500);
    const { drawn, main, rerender } = renderCard(items);
    const [before] = drawn();
    const added = [unit(501), ...items];
    rerender(
      <main>
        <ItemsCard items={added} readOnly={false} onAskRemove={() => {}} />
      </main>,
    );
    const [first, second] = drawn();
    expect(first.cells[0].textContent).toBe(unit(501).zvid);
    // The new row fades in on the tint; the row below it is the one already there.
    expect(first.classList).toContain("animate-row-enter");
    expect(second).toBe(before);

    Object.defineProperty(main, "scrollTop", { configurable: true, value: 53 * 300 });
    await act(async () => main.dispatchEvent(new Event("scroll")));
    const rows = drawn();
    const shown = rows.map((row) => Number(row.getAttribute("aria-rowindex")));
    expect(Math.min(...shown)).toBeGreaterThan(250);
    expect(rows.map((row) => row.cells[0].textContent)).toEqual(shown.map((index) => added[index - 2].zvid));
    expect(rows.filter((row) => row.style.opacity !== "1" || row.classList.contains("animate-row-enter"))).toEqual([]);
  });
});
