import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { AnimatePresence } from "motion/react";
import { afterEach, describe, expect, it } from "vitest";
import { Presence } from "./Presence";

function Box({ shown }: { shown: boolean }) {
  return <AnimatePresence>{shown && <Presence key="box" enter="arrive" exit="leave">Item Found</Presence>}</AnimatePresence>;
}

// jsdom plays no animation; the style sheet only names them, as the theme does.
function styleSheet(rules: string) {
  const style = document.createElement("style");
  style.textContent = rules;
  document.head.append(style);
  return style;
}

describe("Presence", () => {
  let sheet: HTMLStyleElement | undefined;
  afterEach(() => sheet?.remove());

  it("enters by its entrance class and goes at once where the style sheet names no exit", async () => {
    const { rerender } = render(<Box shown />);
    expect(screen.getByText("Item Found").className).toBe("arrive");
    rerender(<Box shown={false} />);
    await waitFor(() => expect(screen.queryByText("Item Found")).toBeNull());
  });

  it("stays, on its exit class, until every exit animation of its own has ended", async () => {
    sheet = styleSheet(".leave { animation-name: fade-out, to-above; }");
    const { rerender } = render(<Box shown />);
    rerender(<Box shown={false} />);
    const box = screen.getByText("Item Found");
    expect(box.className).toBe("leave");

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

  it("comes back from its exit when shown again before it has gone", () => {
    sheet = styleSheet(".leave { animation-name: fade-out; }");
    const { rerender } = render(<Box shown />);
    rerender(<Box shown={false} />);
    rerender(<Box shown />);
    expect(screen.getByText("Item Found").className).toBe("arrive");
  });
});
