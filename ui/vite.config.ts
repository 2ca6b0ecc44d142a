import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { fileURLToPath } from "node:url";
import { versionDefine } from "./version.config.ts";

const uiDir = fileURLToPath(new URL(".", import.meta.url));
const assetsDir = fileURLToPath(new URL("../assets", import.meta.url));

// The app is built from assets/index.html; `--mode gallery` builds the dev-only component gallery
// into dist-gallery, which is never embedded.
export default defineConfig(({ mode }) => {
  const gallery = mode === "gallery";
  return {
    root: gallery ? `${uiDir}gallery` : assetsDir,
    plugins: [react(), tailwindcss()],
    define: versionDefine,
    resolve: { alias: [{ find: /^\/main\.tsx$/, replacement: `${uiDir}main.tsx` }] },
    // Only the logo is public: the entry document names it as /logo-z.jpg, unhashed.
    publicDir: `${assetsDir}/public`,
    build: {
      outDir: gallery ? `${uiDir}dist-gallery` : `${uiDir}dist`,
      emptyOutDir: true,
      chunkSizeWarningLimit: 2048,
      // One script: the document table holds the program as a single module.
      rolldownOptions: { output: { codeSplitting: false } },
    },
    server: { fs: { allow: [uiDir, assetsDir] } },
  };
});
