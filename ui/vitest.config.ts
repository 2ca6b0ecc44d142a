import { defineConfig, type TestProjectInlineConfiguration } from "vitest/config";
import react from "@vitejs/plugin-react";
import { versionDefine } from "./version.config.ts";

// Dates are formatted in the local zone; tests pin it so the expected texts hold on any machine.
process.env.TZ = "UTC";

// The projects named with --project on the command line. Without one, only the unit and jsdom tests
// run: the layers that drive the real window need a display and the built app, and the benchmarks
// take hours, so they run only when named.
const named = process.argv.flatMap((arg, i, args) =>
  arg === "--project" ? [args[i + 1] ?? ""] : arg.startsWith("--project=") ? [arg.slice("--project=".length)] : [],
);

/** A layer that drives the real window: one file at a time on one worker, each with its own driver and app. */
function windowLayer(name: string, include: string[], testTimeout: number): TestProjectInlineConfiguration {
  return {
    test: { name, include, environment: "node", fileParallelism: false, maxWorkers: 1, testTimeout, hookTimeout: 180_000 },
  };
}

export default defineConfig({
  test: {
    // Each test as it ends, for the long window layers; the unit tests' files as they end.
    reporters: named.some((name) => name !== "unit") ? ["verbose"] : ["default"],
    projects: [
      {
        plugins: [react()],
        define: versionDefine,
        test: {
          name: "unit",
          include: ["**/*.test.ts", "**/*.test.tsx"],
          exclude: ["node_modules/**", "dist/**", "dist-gallery/**", "e2e/**"],
          environment: "jsdom",
          setupFiles: ["./testing/setup.ts"],
        },
      },
      ...(named.length > 0
        ? [
            // The real window over WebDriver, under the virtual display that scripts/test.sh provides.
            windowLayer("webdriver", ["webdriver/**/*.wd.ts"], 120_000),
            // The real window driven by the display's own keyboard (X11 key events), WebDriver reading the page.
            windowLayer("keyboard", ["keyboard/**/*.kb.ts"], 180_000),
            // The benchmarks of `make bench` that drive a browser: they print figures and assert no time.
            windowLayer("bench", ["bench/**/*.bench.ts"], 3 * 60 * 60_000),
            // The page as the host's window tests read it (host/tests/window/page_metrics.sh).
            windowLayer("page-metrics", ["window/pageMetrics.run.ts"], 120_000),
          ]
        : []),
    ],
  },
});
