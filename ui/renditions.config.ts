import { execFile } from "node:child_process";
import { promisify } from "node:util";
import type { Plugin } from "vite";
import { LOGO_RENDITION_HEIGHTS, logoRendition } from "./components/logoRenditions.ts";

const run = promisify(execFile);

/** `source` scaled by ImageMagick to `height` px high, as JPEG bytes. */
async function rendition(source: string, height: number): Promise<Buffer> {
  const { stdout } = await run(
    "convert",
    // The size hint lets the JPEG decoder read the picture at a fraction of its scale, still at
    // least four times the rendition's.
    ["-define", `jpeg:size=${height * 4}x${height * 4}`, source, "-thumbnail", `x${height}`, "-quality", "92", "jpg:-"],
    { encoding: "buffer", maxBuffer: 16 * 1024 * 1024 },
  );
  if (stdout.length === 0) throw new Error(`ImageMagick made no ${height} px rendition of ${source}`);
  return stdout;
}

/**
 * The logo's renditions (components/logoRenditions.ts), made from `source` with ImageMagick: written
 * beside it into the build output, and answered by the dev server at the same paths.
 */
export function logoRenditions(source: string): Plugin {
  let made: Promise<Map<string, Buffer>> | undefined;
  const renditions = () =>
    (made ??= Promise.all(
      LOGO_RENDITION_HEIGHTS.map(async (height) => [logoRendition(height), await rendition(source, height)] as const),
    ).then((entries) => new Map(entries)));

  return {
    name: "zelvastack-logo-renditions",
    async generateBundle() {
      for (const [path, bytes] of await renditions()) {
        this.emitFile({ type: "asset", fileName: path.slice(1), source: bytes });
      }
    },
    configureServer(server) {
      const paths = new Set(LOGO_RENDITION_HEIGHTS.map(logoRendition));
      server.middlewares.use((request, response, next) => {
        const path = request.url?.split(/[?#]/)[0] ?? "";
        if (!paths.has(path)) return next();
        renditions().then((all) => {
          response.setHeader("Content-Type", "image/jpeg");
          response.end(all.get(path));
        }, next);
      });
    },
  };
}
