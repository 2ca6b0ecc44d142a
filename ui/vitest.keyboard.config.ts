import { defineConfig } from "vitest/config";

// The real window driven by the display's own keyboard (X11 key events), with WebDriver reading
// the page: one file at a time on one worker, each with its own driver and app, under the virtual
// display that scripts/test.sh provides.
export default defineConfig({
  test: {
    include: ["keyboard/**/*.kb.ts"],
    environment: "node",
    fileParallelism: false,
    maxWorkers: 1,
    testTimeout: 180_000,
    hookTimeout: 180_000,
    reporters: ["verbose"],
  },
});
