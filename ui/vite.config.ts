import { defineConfig, type Plugin } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const uiDir = fileURLToPath(new URL(".", import.meta.url));
const assetsDir = fileURLToPath(new URL("../assets", import.meta.url));
const logo = `${assetsDir}logo-z.jpg`;

// The logo lives in assets/ beside the entry document; the build output carries it at /logo-z.jpg.
function emitLogo(): Plugin {
  return {
    name: "zelvastack-logo",
    generateBundle() {
      this.emitFile({ type: "asset", fileName: "logo-z.jpg", source: readFileSync(logo) });
    },
  };
}

// The app is built from assets/index.html; `--mode gallery` builds the dev-only component gallery
// into dist-gallery, which is never embedded.
export default defineConfig(({ mode }) => {
  const gallery = mode === "gallery";
  return {
    root: gallery ? `${uiDir}gallery` : assetsDir,
    plugins: [react(), tailwindcss(), emitLogo()],
    resolve: { alias: [{ find: /^\/main\.tsx$/, replacement: `${uiDir}main.tsx` }] },
    publicDir: false,
    build: {
      outDir: gallery ? `${uiDir}dist-gallery` : `${uiDir}dist`,
      emptyOutDir: true,
      chunkSizeWarningLimit: 2048,
    },
    server: { fs: { allow: [uiDir, assetsDir] } },
  };
});
