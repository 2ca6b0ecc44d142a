import { defineConfig } from "@playwright/test";

// Browser tests drive Debian's Chromium (never a downloaded browser) against the real embedded
// documents, served by build/zelvastack-serve on 127.0.0.1; the dev-only gallery is served from
// dist-gallery by the same global set-up.
export default defineConfig({
  testDir: "./e2e",
  testMatch: "**/*.e2e.ts",
  globalSetup: "./e2e/global-setup.ts",
  fullyParallel: true,
  workers: 2,
  retries: 0,
  reporter: [["list"]],
  timeout: 30_000,
  // The screenshot layer: animations frozen, the caret hidden, and no more than a few pixels may differ.
  expect: { toHaveScreenshot: { animations: "disabled", caret: "hide", maxDiffPixels: 8 } },
  use: {
    locale: "en-US",
    timezoneId: "UTC",
    // getByTestId finds the record or key a part is marked with (data-slot names the part).
    testIdAttribute: "data-id",
    viewport: { width: 1280, height: 800 },
    launchOptions: {
      executablePath: "/usr/bin/chromium",
      args: [
        "--no-sandbox",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
      ],
    },
  },
});
