import { defineConfig } from "vitest/config";

// The real window driven over WebDriver: one file at a time on one worker, each with its own
// driver and app, under the virtual display that scripts/test.sh provides.
export default defineConfig({
  test: {
    include: ["webdriver/**/*.wd.ts"],
    environment: "node",
    fileParallelism: false,
    maxWorkers: 1,
    testTimeout: 120_000,
    hookTimeout: 180_000,
    reporters: ["verbose"],
  },
});
