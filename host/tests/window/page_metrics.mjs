// Starts the test-only automation build under WebKitWebDriver on the current display and prints,
// once the app's page has loaded, what the page measures and which logo rendition the sidebar
// shows: "devicePixelRatio innerWidth innerHeight /logo-path".
// page_metrics.mjs AUTOMATION_APP
import { spawn } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { createServer } from "node:net";

const [binary] = process.argv.slice(2);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

const port = await new Promise((resolve, reject) => {
  const server = createServer().once("error", reject);
  server.listen(0, "127.0.0.1", () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});
let output = "";
const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: ["ignore", "pipe", "pipe"] });
driver.stdout.on("data", (chunk) => (output += chunk));
driver.stderr.on("data", (chunk) => (output += chunk));

async function call(method, path, body) {
  const response = await fetch(`http://127.0.0.1:${port}${path}`, {
    method,
    headers: { "content-type": "application/json" },
    body: body && JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(answer.value)}`);
  return answer.value;
}

// The driver leaves the apps it started running when it ends.
function endDriverAndApps() {
  try {
    for (const task of readdirSync(`/proc/${driver.pid}/task`)) {
      for (const child of readFileSync(`/proc/${driver.pid}/task/${task}/children`, "utf8").split(" ").filter(Boolean)) {
        process.kill(Number(child), "SIGTERM");
      }
    }
  } catch {
    // already gone
  }
  driver.kill("SIGTERM");
}

try {
  for (let tries = 0; ; tries++) {
    try {
      await call("GET", "/status");
      break;
    } catch (error) {
      if (tries > 200) throw error;
      await sleep(50);
    }
  }
  const { sessionId } = await call("POST", "/session", {
    capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: ["--automation"] } } },
  });
  const script = (body) => call("POST", `/session/${sessionId}/execute/sync`, { script: body, args: [] });
  const deadline = Date.now() + 30_000;
  while (!(await script("return location.protocol === 'zelvastack:' && document.readyState === 'complete'"))) {
    if (Date.now() > deadline) throw new Error("the app's page did not load within 30 s");
    await sleep(100);
  }
  const logo = "const logo = document.querySelector('aside img'); " +
    "return logo && logo.complete && logo.naturalWidth > 0 ? new URL(logo.currentSrc).pathname : null";
  while (!(await script(logo))) {
    if (Date.now() > deadline) throw new Error("the sidebar's logo did not load within 30 s");
    await sleep(100);
  }
  console.log([...(await script("return [devicePixelRatio, innerWidth, innerHeight]")), await script(logo)].join(" "));
  await call("DELETE", `/session/${sessionId}`);
} catch (error) {
  console.error(`page_metrics: ${error.message}\n--- driver output\n${output}`);
  process.exitCode = 1;
} finally {
  endDriverAndApps();
}
