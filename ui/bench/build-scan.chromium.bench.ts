// The Build Pallet scan loop in headless Chromium: for each unit, type a fresh identifier, Enter, wait
// for the found unit, Enter. Prints, per 500 units, how long the second Enter takes to reach the frame
// that shows the new row, and the JS heap (after a forced collection) and document nodes per row.
import { spawn, type ChildProcess } from "node:child_process";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { chromium, type CDPSession } from "@playwright/test";
import { test } from "vitest";
import { installScanner, nextScan, rowCount, scansSettled, scanTimes } from "../probes";
import { loadAverage } from "../window";
import { BAND, bandTable, lastBand, zvidOf } from "./scanLoop";

const units = Number(process.env.ZV_BENCH_UNITS ?? 5000);
const serveBinary = `${process.env.ZV_BUILD_DIR ?? fileURLToPath(new URL("../../build", import.meta.url))}/zelvastack-serve`;

function startServe(): Promise<{ child: ChildProcess; url: string }> {
  const child = spawn(serveBinary, ["--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    child.once("error", reject);
    createInterface({ input: child.stdout! }).once("line", (line) => resolve({ child, url: line.trim().replace(/\/$/, "") }));
  });
}

async function memory(cdp: CDPSession) {
  await cdp.send("HeapProfiler.collectGarbage");
  const { metrics } = await cdp.send("Performance.getMetrics");
  const metric = (name: string) => metrics.find((entry) => entry.name === name)?.value ?? 0;
  return { heap: metric("JSHeapUsedSize"), nodes: metric("Nodes"), layoutObjects: metric("LayoutObjects") };
}

test(`Build Pallet scan loop in Chromium, ${units} units`, async () => {
  const serve = await startServe();
  const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: "en-US", timezoneId: "UTC" });
    await page.goto(`${serve.url}/build`);
    await page.locator('input[aria-label="ZVID"]:focus').waitFor({ timeout: 60_000 });
    await page.evaluate(installScanner);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Performance.enable");

    const load = [loadAverage()];
    const first = await memory(cdp);
    const marks: { units: number; heap: number; nodes: number; layoutObjects: number }[] = [];
    const began = Date.now();
    for (let unit = 1; unit <= units; unit += 1) {
      await page.evaluate(nextScan, zvidOf(unit));
      await page.keyboard.press("Enter");
      if (unit % BAND === 0 || unit === units) {
        await page.evaluate(scansSettled);
        marks.push({ units: unit, ...(await memory(cdp)) });
        load.push(loadAverage());
        process.stderr.write(`${lastBand(await page.evaluate(scanTimes))}  (load ${loadAverage()})\n`);
      }
    }
    const seconds = (Date.now() - began) / 1000;
    const times = await page.evaluate(scanTimes);
    const rows = await page.evaluate(rowCount);

    const lines = [
      `Build Pallet scan loop in Chromium: ${units} units added in ${seconds.toFixed(0)} s; ${rows} rows drawn; load average ${load.join(" | ")}`,
      "second Enter -> frame that shows the new row, per 500 units:",
      ...bandTable(times),
      "after a forced collection, against the 3 sample rows:",
      ...marks.map(
        (mark) =>
          `  ${String(mark.units).padStart(5)} units  JS heap ${(mark.heap / 1048576).toFixed(1).padStart(6)} MiB  ${((mark.heap - first.heap) / mark.units / 1024).toFixed(1).padStart(5)} KB/row  nodes ${((mark.nodes - first.nodes) / mark.units).toFixed(1).padStart(5)}/row  layout objects ${((mark.layoutObjects - first.layoutObjects) / mark.units).toFixed(1).padStart(5)}/row`,
      ),
    ];
    console.log(lines.join("\n"));
  } finally {
    await browser.close();
    serve.child.kill("SIGTERM");
  }
});
