import { spawn, type ChildProcess } from "node:child_process";
import { createServer, type Server } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { createInterface } from "node:readline";

const repo = fileURLToPath(new URL("../..", import.meta.url));
const galleryDir = fileURLToPath(new URL("../dist-gallery", import.meta.url));

function startServe(): Promise<{ child: ChildProcess; url: string }> {
  const child = spawn(join(repo, "build/zelvastack-serve"), ["--port", "0"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  return new Promise((resolve, reject) => {
    child.once("error", reject);
    child.once("exit", (code) => reject(new Error(`zelvastack-serve exited with ${code}`)));
    createInterface({ input: child.stdout! }).once("line", (line) => resolve({ child, url: line.trim() }));
  });
}

const types: Record<string, string> = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".jpg": "image/jpeg",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};

// The gallery is a dev-only build that never reaches the embedded table; a plain static server suffices.
function startGallery(): Promise<{ server: Server; url: string }> {
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url ?? "/", "http://x").pathname));
    const file = join(galleryDir, path.endsWith("/") ? "index.html" : path);
    try {
      const body = await readFile(file.startsWith(galleryDir) ? file : join(galleryDir, "index.html"));
      res.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" });
      res.end(body);
    } catch {
      res.writeHead(200, { "Content-Type": "text/html" });
      res.end(await readFile(join(galleryDir, "index.html")));
    }
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      const port = typeof address === "object" && address ? address.port : 0;
      resolve({ server, url: `http://127.0.0.1:${port}` });
    }),
  );
}

export default async function globalSetup(): Promise<() => Promise<void>> {
  const serve = await startServe();
  const gallery = await startGallery();
  process.env.ZV_APP_URL = serve.url.replace(/\/$/, "");
  process.env.ZV_GALLERY_URL = gallery.url;
  return async () => {
    serve.child.kill("SIGTERM");
    await new Promise<void>((resolve) => gallery.server.close(() => resolve()));
  };
}
