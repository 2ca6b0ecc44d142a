import { defineConfig } from "vitest/config";

// The benchmarks of `make bench` that drive a browser: they print figures and assert no time.
export default defineConfig({
  test: {
    include: ["bench/**/*.bench.ts"],
    environment: "node",
    fileParallelism: false,
    maxWorkers: 1,
    testTimeout: 3 * 60 * 60_000,
    hookTimeout: 180_000,
    reporters: ["verbose"],
  },
});
