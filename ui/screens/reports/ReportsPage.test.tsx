import { describe, expect, it } from "vitest";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../testing";

describe("Reports flow", () => {
  withFakeTimersAndQuietConsole();
  // Frame-by-frame flows are slow on a busy machine.
  const flow = 30_000;

  it("loads the reports; a change of period shows no spinner and changes no figure; Export does nothing", async () => {
    const { screen, advance, user, router } = renderScreen("/reports");
    screen.getByRole("status", { name: "Loading" });
    await advance(500);
    const main = screen.getByRole("main");
    const shown = main.textContent;
    expect(shown).toContain("82% margin");
    expect(shown).toContain("102%");

    const period = screen.getByRole("combobox", { name: "Period" }) as HTMLSelectElement;
    expect(period.value).toBe("month");
    await user.selectOptions(period, "year");
    expect(period.value).toBe("year");
    expect(screen.queryByRole("status", { name: "Loading" })).toBeNull();
    await advance(600);
    expect(screen.queryByRole("status", { name: "Loading" })).toBeNull();
    expect(main.textContent).toBe(shown);

    await user.click(screen.getByRole("button", { name: "Export" }));
    await advance(100);
    expect(main.textContent).toBe(shown);
    expect(router.state.location.pathname).toBe("/reports");
  }, flow);
});
