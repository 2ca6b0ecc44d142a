import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { versionDefine } from "./version.config.ts";

// Dates are formatted in the local zone; tests pin it so the expected texts hold on any machine.
process.env.TZ = "UTC";

export default defineConfig({
  plugins: [react()],
  define: versionDefine,
  test: {
    include: ["**/*.test.ts", "**/*.test.tsx"],
    exclude: ["node_modules/**", "dist/**", "dist-gallery/**", "e2e/**"],
    environment: "jsdom",
    setupFiles: ["./testing/setup.ts"],
  },
});
