import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { AnimatePresence } from "motion/react";
import { afterEach, describe, expect, it } from "vitest";
import { addStyleSheet } from "../testing";
import { Presence, presencePart } from "./Presence";

function Box({ shown }: { shown: boolean }) {
  return (
    <AnimatePresence>
      {shown && (
        <Presence key="box" enter="arrive" exit="leave">
          Item Found
          <span className="part" {...presencePart}>
            its part
          </span>
        </Presence>
      )}
    </AnimatePresence>
  );
}

describe("Presence", () => {
  let removeSheet: (() => void) | undefined;
  afterEach(() => removeSheet?.());

  it("enters by its entrance class and goes at once where the style sheet names no exit", async () => {
    const { rerender } = render(<Box shown />);
    expect(screen.getByText("Item Found").className).toBe("arrive");
    rerender(<Box shown={false} />);
    await waitFor(() => expect(screen.queryByText("Item Found")).toBeNull());
  });

  it("stays, on its exit class, until every exit animation of its own has ended", async () => {
    removeSheet = addStyleSheet(".leave { animation-name: fade-out, to-above; }");
    const { rerender } = render(<Box shown />);
    rerender(<Box shown={false} />);
    const box = screen.getByText("Item Found");
    expect(box.className).toBe("leave pointer-events-none");

    const inner = document.createElement("span");
    box.append(inner);
    await act(async () => {
      fireEvent.animationEnd(inner, { animationName: "spin" });
      fireEvent.animationEnd(box, { animationName: "fade-out" });
    });
    expect(screen.getByText("Item Found")).toBe(box);

    await act(async () => fireEvent.animationEnd(box, { animationName: "to-above" }));
    expect(screen.queryByText("Item Found")).toBeNull();
  });

  it("counts its exit once, however often the presence around it renders while it leaves", async () => {
    removeSheet = addStyleSheet(".leave { animation-name: fade-out, to-above; }");
    const { rerender } = render(<Box shown />);
    rerender(<Box shown={false} />);
    const box = screen.getByText("Item Found");
    await act(async () => fireEvent.animationEnd(box, { animationName: "fade-out" }));
    rerender(<Box shown={false} />);
    await act(async () => fireEvent.animationEnd(box, { animationName: "to-above" }));
    expect(screen.queryByText("Item Found")).toBeNull();
  });

  it("waits for the exit animations of its marked parts too", async () => {
    removeSheet = addStyleSheet(".leave { animation-name: fade-out; } .part { animation-name: panel-out; }");
    const { rerender } = render(<Box shown />);
    rerender(<Box shown={false} />);
    const box = screen.getByText("Item Found");
    await act(async () => fireEvent.animationEnd(box, { animationName: "fade-out" }));
    expect(screen.getByText("its part")).toBeTruthy();

    await act(async () => fireEvent.animationEnd(screen.getByText("its part"), { animationName: "panel-out" }));
    expect(screen.queryByText("Item Found")).toBeNull();
  });

  it("comes back from its exit when shown again before it has gone", () => {
    removeSheet = addStyleSheet(".leave { animation-name: fade-out; }");
    const { rerender } = render(<Box shown />);
    rerender(<Box shown={false} />);
    rerender(<Box shown />);
    expect(screen.getByText("Item Found").className).toBe("arrive");
  });
});
