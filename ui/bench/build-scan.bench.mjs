#!/usr/bin/env node
// The Build Pallet scan loop in Chromium, driven from the keyboard: for each unit, type a fresh
// identifier, Enter, wait for the found unit, Enter. Times, inside the page, how long the second
// Enter takes to put the new row in the document, and prints the median and 95th percentile over
// bands of the pallet's growth, then the JS heap after the last unit.
/* global process, console, URL, document, window, performance, MutationObserver, requestAnimationFrame */
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { chromium } from "@playwright/test";

const units = Number(process.env.ZV_BENCH_UNITS ?? 1000);
const bands = [
  [1, 10],
  [100, 110],
  [500, 510],
  [990, 1000],
].filter(([from]) => from <= units);

const serveBinary = fileURLToPath(new URL("../../build/zelvastack-serve", import.meta.url));

function startServe() {
  const child = spawn(serveBinary, ["--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    child.once("error", reject);
    createInterface({ input: child.stdout }).once("line", (line) => resolve({ child, url: line.trim().replace(/\/$/, "") }));
  });
}

// Runs in the page: the moment the next Enter goes down, and the moment the awaited row appears.
function installProbe() {
  const probe = { start: 0, zvid: "", resolve: null };
  document.addEventListener(
    "keydown",
    (event) => {
      if (event.key === "Enter" && probe.resolve !== null) probe.start = performance.now();
    },
    true,
  );
  new MutationObserver((records) => {
    if (probe.resolve === null) return;
    for (const record of records) {
      for (const node of record.addedNodes) {
        if (node.nodeName === "TR" && node.textContent.includes(probe.zvid)) {
          const done = probe.resolve;
          probe.resolve = null;
          done(performance.now() - probe.start);
          return;
        }
      }
    }
  }).observe(document.body, { childList: true, subtree: true });
  window.zvProbe = probe;
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
const ms = (value) => `${value.toFixed(2)} ms`;

const serve = await startServe();
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
});
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: "en-US", timezoneId: "UTC" });
  await page.goto(`${serve.url}/build`);
  const field = page.locator('input[aria-label="ZVID"]');
  await field.waitFor({ timeout: 60_000 });
  await page.evaluate(installProbe);
  await page.waitForFunction(() => document.activeElement?.getAttribute("aria-label") === "ZVID");

  const times = [];
  const began = Date.now();
  for (let unit = 1; unit <= units; unit += 1) {
    const zvid = `ZV-2026-${String(500000 + unit)}`;
    // No refocusing: the field must keep the focus on its own through the whole loop.
    await page.keyboard.insertText(zvid.toLowerCase());
    await page.keyboard.press("Enter");
    await page.waitForFunction(
      (wanted) => [...document.querySelectorAll("p")].some((p) => p.textContent === wanted),
      zvid,
      { polling: "raf" },
    );
    const timed = page.evaluate(
      (wanted) => new Promise((resolve) => Object.assign(window.zvProbe, { zvid: wanted, resolve })),
      zvid,
    );
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    await page.keyboard.press("Enter");
    times.push(await timed);
    if (unit % 100 === 0) process.stderr.write(`  ${unit} units...\n`);
  }
  const seconds = (Date.now() - began) / 1000;

  const cdp = await page.context().newCDPSession(page);
  await cdp.send("HeapProfiler.collectGarbage");
  const heap = await cdp.send("Runtime.getHeapUsage");
  const rows = await page.locator("tbody tr").count();

  console.log(`Build Pallet scan loop: ${units} units added in ${seconds.toFixed(0)} s; ${rows} rows on the pallet`);
  console.log("second Enter -> new row in the document");
  for (const [from, to] of bands) {
    const band = times.slice(from - 1, Math.min(to, units)).sort((a, b) => a - b);
    console.log(
      `  units ${String(from).padStart(4)}-${String(to).padEnd(4)}  median ${ms(percentile(band, 50)).padStart(9)}  p95 ${ms(percentile(band, 95)).padStart(9)}`,
    );
  }
  console.log(
    `JS heap after ${units} units (after GC): ${(heap.usedSize / 1048576).toFixed(1)} MiB used of ${(heap.totalSize / 1048576).toFixed(1)} MiB`,
  );
} finally {
  await browser.close();
  serve.child.kill("SIGTERM");
}
