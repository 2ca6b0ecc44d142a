import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

export default defineConfig({
  plugins: [react()],
  test: {
    include: ["**/*.test.ts", "**/*.test.tsx"],
    exclude: ["node_modules/**", "dist/**", "dist-gallery/**", "e2e/**"],
    environment: "jsdom",
    setupFiles: ["./test-setup.ts"],
  },
});
