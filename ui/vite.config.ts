import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { fileURLToPath } from "node:url";
import { versionDefine } from "./version.config.ts";
import { logoRenditions } from "./renditions.config.ts";
import { visualizer } from "rollup-plugin-visualizer";

const uiDir = fileURLToPath(new URL(".", import.meta.url));
const assetsDir = fileURLToPath(new URL("../assets", import.meta.url));

// The app is built from assets/index.html; `--mode gallery` builds the dev-only component gallery
// into dist-gallery, and `--mode report` the app with its bundle report into dist-report: neither is
// ever embedded.
export default defineConfig(({ mode }) => {
  const gallery = mode === "gallery";
  const report = mode === "report";
  return {
    root: gallery ? `${uiDir}gallery` : assetsDir,
    plugins: [
      react(),
      tailwindcss(),
      logoRenditions(`${assetsDir}/public/logo-z.jpg`),
      // `npm run bundle-report`: what each module adds to the minified script, as a treemap.
      report && visualizer({ filename: `${uiDir}dist-report/bundle.html`, template: "treemap", sourcemap: true }),
    ],
    define: versionDefine,
    resolve: {
      alias: [
        { find: /^\/main\.tsx$/, replacement: `${uiDir}main.tsx` },
        // The package's exports name only its development build, warnings included; it ships a production one.
        { find: /^react-router$/, replacement: `${uiDir}node_modules/react-router/dist/production/index.mjs` },
      ],
    },
    // Only the logo is public: the entry document names it as /logo-z.jpg, unhashed, as the plugin
    // above names its renditions.
    publicDir: `${assetsDir}/public`,
    build: {
      outDir: gallery ? `${uiDir}dist-gallery` : report ? `${uiDir}dist-report` : `${uiDir}dist`,
      emptyOutDir: true,
      sourcemap: report,
      chunkSizeWarningLimit: 2048,
      // One script: the document table holds the program as a single module.
      rolldownOptions: { output: { codeSplitting: false } },
    },
    server: { fs: { allow: [uiDir, assetsDir] } },
  };
});
