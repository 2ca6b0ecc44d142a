import { StrictMode, useEffect, useState } from "react";
import { act, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { withFakeTimersAndQuietConsole } from "../testing";
import { useScreenTimer, type ScheduleAfter } from "./useScreenTimer";

let schedule: ScheduleAfter;

function Screen() {
  const after = useScreenTimer();
  const [log, setLog] = useState<string[]>([]);
  useEffect(() => {
    schedule = after;
  }, [after]);
  const note = (entry: string) => after(300, () => setLog((old) => [...old, entry]));
  return (
    <>
      <button onClick={() => note("a")}>a</button>
      <button onClick={() => note("b")}>b</button>
      <output>{log.join(",")}</output>
    </>
  );
}

describe("useScreenTimer", () => {
  withFakeTimersAndQuietConsole();

  it("runs every timer once, in the order they were started, none cancelling another", () => {
    render(<Screen />);
    act(() => screen.getByText("a").click());
    act(() => vi.advanceTimersByTime(100));
    act(() => screen.getByText("b").click());
    act(() => screen.getByText("a").click());
    act(() => vi.advanceTimersByTime(199));
    expect(screen.getByRole("status").textContent).toBe("");
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("status").textContent).toBe("a");
    act(() => vi.advanceTimersByTime(100));
    expect(screen.getByRole("status").textContent).toBe("a,b,a");
    act(() => vi.advanceTimersByTime(10_000));
    expect(screen.getByRole("status").textContent).toBe("a,b,a");
  });

  it("keeps its timers across re-renders of the screen", () => {
    const fired = vi.fn();
    const { rerender } = render(<Screen />);
    act(() => schedule(500, fired));
    rerender(<Screen />);
    act(() => vi.advanceTimersByTime(500));
    expect(fired).toHaveBeenCalledTimes(1);
  });

  it("drops pending timers once the screen has been left", () => {
    const fired = vi.fn();
    const { unmount } = render(
      <StrictMode>
        <Screen />
      </StrictMode>,
    );
    act(() => screen.getByText("a").click());
    act(() => schedule(500, fired));
    unmount();
    act(() => vi.advanceTimersByTime(10_000));
    expect(fired).not.toHaveBeenCalled();
    expect(vi.getTimerCount()).toBe(0);
  });
});
