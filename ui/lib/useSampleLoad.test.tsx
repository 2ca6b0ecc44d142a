import { StrictMode, useState } from "react";
import { act, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { withFakeTimersAndQuietConsole } from "../testing";
import { LoadingSpinner } from "../components";
import { sampleOverride, SampleOverrides, sampleSource } from "./sampleSource";
import { useSampleLoad } from "./useSampleLoad";

const sample = ["Mixed Electronics #042", "Phones #007"];
const source = sampleSource(() => [...sample]);

function Screen({ onDeliver }: { onDeliver: () => void }) {
  const [names, setNames] = useState<string[]>([]);
  const { loading, reload } = useSampleLoad(source, (take) => {
    onDeliver();
    setNames(take());
  });
  if (loading) return <LoadingSpinner />;
  return (
    <>
      <ul>
        {names.map((name) => (
          <li key={name}>{name}</li>
        ))}
      </ul>
      <button onClick={reload}>Reload</button>
    </>
  );
}

describe("useSampleLoad", () => {
  withFakeTimersAndQuietConsole();

  it("shows the spinner until the sample arrives 500 ms after the screen is shown", () => {
    const delivered = vi.fn();
    render(
      <StrictMode>
        <Screen onDeliver={delivered} />
      </StrictMode>,
    );
    screen.getByRole("status");
    act(() => vi.advanceTimersByTime(499));
    screen.getByRole("status");
    expect(delivered).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByRole("status")).toBeNull();
    expect(screen.getAllByRole("listitem").map((item) => item.textContent)).toEqual(sample);
    act(() => vi.advanceTimersByTime(10_000));
    expect(delivered).toHaveBeenCalledTimes(1);
  });

  it("loads only once while the screen stays shown", () => {
    const delivered = vi.fn();
    const { rerender } = render(<Screen onDeliver={delivered} />);
    act(() => vi.advanceTimersByTime(300));
    rerender(<Screen onDeliver={delivered} />);
    act(() => vi.advanceTimersByTime(200));
    rerender(<Screen onDeliver={delivered} />);
    act(() => vi.advanceTimersByTime(10_000));
    expect(delivered).toHaveBeenCalledTimes(1);
  });

  it("delivers again 500 ms after each reload, one timer each, without the spinner", () => {
    const delivered = vi.fn();
    const { unmount } = render(<Screen onDeliver={delivered} />);
    act(() => vi.advanceTimersByTime(500));
    const reload = screen.getByRole("button", { name: "Reload" });
    act(() => reload.click());
    act(() => vi.advanceTimersByTime(200));
    act(() => reload.click());
    expect(screen.queryByRole("status")).toBeNull();
    act(() => vi.advanceTimersByTime(299));
    expect(delivered).toHaveBeenCalledTimes(1);
    act(() => vi.advanceTimersByTime(1));
    expect(delivered).toHaveBeenCalledTimes(2);
    act(() => vi.advanceTimersByTime(200));
    expect(delivered).toHaveBeenCalledTimes(3);
    act(() => reload.click());
    unmount();
    act(() => vi.advanceTimersByTime(10_000));
    expect(delivered).toHaveBeenCalledTimes(3);
  });

  it("delivers a test's override of the source in place of the built-in records", () => {
    render(
      <SampleOverrides value={[sampleOverride(source, () => ["Phones #008"])]}>
        <Screen onDeliver={() => {}} />
      </SampleOverrides>,
    );
    act(() => vi.advanceTimersByTime(500));
    expect(screen.getAllByRole("listitem").map((item) => item.textContent)).toEqual(["Phones #008"]);
  });

  it("delivers nothing to a screen left before its sample arrived", () => {
    const delivered = vi.fn();
    const { unmount } = render(<Screen onDeliver={delivered} />);
    act(() => vi.advanceTimersByTime(499));
    unmount();
    act(() => vi.advanceTimersByTime(10_000));
    expect(delivered).not.toHaveBeenCalled();
  });
});
