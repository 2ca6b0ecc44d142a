import { describe, expect, test } from "vitest";
import { setDocumentTitle } from "../probes";
import { poll, useApp, windowTitle } from "../window";

const app = useApp();

const configured = "ZelvaStack | Orvanta";

// Each step sets the page's title (null removes its title element) and gives the window's title then.
const steps: { page: string | null; window: string }[] = [
  { page: "Pallets – ZelvaStack | Orvanta", window: "Pallets – ZelvaStack | Orvanta" },
  { page: "", window: configured },
  { page: "Pallet \"A\" & <B> – ZelvaStack | Orvanta", window: "Pallet \"A\" & <B> – ZelvaStack | Orvanta" },
  { page: "  \t ", window: configured },
  { page: "Items – ZelvaStack | Orvanta", window: "Items – ZelvaStack | Orvanta" },
  { page: null, window: configured },
];

describe("the window's title", () => {
  const pid = () => {
    const [first] = app.driver.apps();
    if (first === undefined) throw new Error("the driver runs no app");
    return first;
  };
  const shows = (title: string) => poll(() => windowTitle(pid()), (now) => now === title, `the window titled "${title}"`, { timeout: 10_000 });

  test("is the configured title on the start page", async () => {
    expect(await app.browser.getTitle()).toBe(configured);
    await shows(configured);
  });

  test("follows the page's title, and is the configured one while the page has none", async () => {
    for (const { page, window } of steps) {
      await app.browser.execute(setDocumentTitle, page);
      await shows(window);
    }
  });
});
