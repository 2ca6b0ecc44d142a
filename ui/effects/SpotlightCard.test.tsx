import { fireEvent } from "@testing-library/react";
import { renderWithMotion } from "../testing";
import { describe, expect, it, vi } from "vitest";
import { SpotlightCard } from "./SpotlightCard";

describe("SpotlightCard", () => {
  it("follows the pointer without re-rendering its children", async () => {
    const renders = vi.fn();
    function Child() {
      renders();
      return <p>Total Value</p>;
    }
    renderWithMotion(
      <SpotlightCard>
        <Child />
      </SpotlightCard>,
    );
    const card = document.querySelector<HTMLElement>("[data-slot='spotlight-card']")!;
    const light = card.querySelector<HTMLElement>("[data-slot='spotlight']")!;
    const before = renders.mock.calls.length;
    fireEvent.mouseEnter(card);
    fireEvent.mouseMove(card, { clientX: 40, clientY: 30 });
    fireEvent.mouseMove(card, { clientX: 120, clientY: 60 });
    await vi.waitFor(() => expect(light.style.background).toContain("at 120px 60px"));
    expect(light.style.opacity).toBe("1");
    fireEvent.mouseLeave(card);
    await vi.waitFor(() => expect(light.style.opacity).toBe("0"));
    expect(light.style.background).toContain("at 120px 60px");
    expect(renders.mock.calls.length).toBe(before);
  });
});
