import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { createMemoryRouter, RouterProvider } from "react-router";
import { vi } from "vitest";
import { SampleOverrides, type SampleOverride } from "../lib";
import { routes } from "../shell";

/**
 * Renders the real route table at `path` in a memory router, on fake timers, so a screen's flow
 * runs in jsdom as in the app: the shell around it, its 500 ms load, its dialogs and navigation.
 *
 *   describe("Pallets flow", () => {
 *     withFakeTimersAndQuietConsole();
 *     it("creates a pallet and opens it on the build screen", async () => {
 *       const { user, advance, router } = renderScreen("/pallets");
 *       await advance(500);
 *       await user.click(screen.getByRole("button", { name: "Create Pallet" }));
 *       ...
 *       expect(router.state.location.pathname).toBe("/build/6");
 *     });
 *   });
 *
 * `advance(ms)` moves the fake clock and lets React apply what the timers did; `user` types and
 * clicks on that same clock; `navigate(to)` moves as a link would. `samples` gives screens other
 * records than their built-in ones: `[sampleOverride(screenSamples, () => records)]`.
 */
const FRAME_MS = 16;

export type RenderScreenOptions = { samples?: readonly SampleOverride[] };

export function renderScreen(path: string, { samples = [] }: RenderScreenOptions = {}) {
  if (!vi.isFakeTimers()) vi.useFakeTimers();
  const router = createMemoryRouter(routes, { initialEntries: [path] });
  const view = render(
    <SampleOverrides value={samples}>
      <RouterProvider router={router} />
    </SampleOverrides>,
  );
  const user = userEvent.setup({ advanceTimers: (ms) => vi.advanceTimersByTime(ms) });
  // Frame by frame: animations schedule their next step (and their end) from the frame before.
  const advance = async (ms: number) => {
    for (let left = ms; left > 0; left -= FRAME_MS) {
      await act(async () => {
        await vi.advanceTimersByTimeAsync(Math.min(FRAME_MS, left));
      });
    }
  };
  const navigate = (to: string) =>
    act(async () => {
      await router.navigate(to);
    });
  return { ...view, screen, user, advance, navigate, router };
}
