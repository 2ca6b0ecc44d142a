import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { useMouseEnter } from "./mouseEnterContext";
import { TiltCard } from "./TiltCard";
import { TiltCardLayer } from "./TiltCardLayer";

function HoverProbe() {
  const [hovered] = useMouseEnter();
  return <span>{hovered ? "hovered" : "resting"}</span>;
}

describe("useMouseEnter", () => {
  it("follows the card's hovered state, which lifts the layers", () => {
    render(
      <TiltCard>
        <HoverProbe />
        <TiltCardLayer translateZ={30}>
          Title
        </TiltCardLayer>
      </TiltCard>,
    );
    const card = document.querySelector("[data-slot='tilt-card']")!;
    const layer = document.querySelector<HTMLElement>("[data-slot='tilt-card-layer']")!;
    screen.getByText("resting");
    expect(layer.style.transform).toContain("translateZ(0px)");

    fireEvent.mouseEnter(card);
    screen.getByText("hovered");
    expect(layer.style.transform).toContain("translateZ(30px)");

    fireEvent.mouseLeave(card);
    screen.getByText("resting");
    expect(layer.style.transform).toContain("translateZ(0px)");
  });
});
