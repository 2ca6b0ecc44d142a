import { fireEvent } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { renderScreen, withFakeTimersAndQuietConsole } from "../../testing";

describe("Settings flow", () => {
  withFakeTimersAndQuietConsole();
  // Frame-by-frame flows are slow on a busy machine.
  const flow = 30_000;

  it("edits, saves through Saving... and Saved!, and starts from the defaults on the next visit", async () => {
    const { screen, advance, user, navigate } = renderScreen("/settings");
    screen.getByRole("status", { name: "Loading" });
    await advance(500);

    const slider = screen.getByRole("slider", { name: "Auto-Complete Threshold" }) as HTMLInputElement;
    expect(slider.value).toBe("50");
    fireEvent.change(slider, { target: { value: "75" } });
    screen.getByText("75 items");

    const notifications = screen.getByRole("switch", { name: "Enable Notifications" });
    expect(notifications.getAttribute("aria-checked")).toBe("true");
    await user.click(notifications);
    expect(notifications.getAttribute("aria-checked")).toBe("false");

    await user.click(screen.getByRole("button", { name: "Save Changes" }));
    const saving = screen.getByRole("button", { name: "Saving..." }) as HTMLButtonElement;
    expect(saving.disabled).toBe(true);
    await advance(500);
    expect((screen.getByRole("button", { name: "Saved!" }) as HTMLButtonElement).disabled).toBe(false);
    await advance(2000);
    screen.getByRole("button", { name: "Save Changes" });

    await navigate("/reports");
    await navigate("/settings");
    await advance(500);
    expect((screen.getByRole("slider", { name: "Auto-Complete Threshold" }) as HTMLInputElement).value).toBe("50");
    expect(screen.getByRole("switch", { name: "Enable Notifications" }).getAttribute("aria-checked")).toBe("true");
  }, flow);
});
