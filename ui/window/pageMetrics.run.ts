// What the host's window tests read of the page (host/tests/window/page_metrics.sh): the automation
// build at ZV_AUTOMATION_APP, started under WebKitWebDriver on the current display, and once its page
// has loaded, "devicePixelRatio innerWidth innerHeight /logo-path" written to ZV_PAGE_METRICS. The
// shell tests judge the line.
import { writeFileSync } from "node:fs";
import { test } from "vitest";
import { pageMetrics, shownRendition } from "../probes";
import { AppWindow } from "./appWindow";
import { startDriver } from "./driver";
import { openSession } from "./session";

const binary = process.env.ZV_AUTOMATION_APP;
const out = process.env.ZV_PAGE_METRICS;

test("the page's metrics", async () => {
  if (!binary || !out) throw new Error("ZV_AUTOMATION_APP and ZV_PAGE_METRICS name the app and the file for its metrics");
  const driver = await startDriver();
  try {
    const browser = await openSession(driver, { binary });
    const app = new AppWindow(driver, browser);
    const loaded = { timeout: 30_000, interval: 100 };
    const read = async () => {
      const metrics = await app.waitFor(pageMetrics, (page) => page.loaded, "the app's page loaded", loaded);
      const logo = await app.waitFor(shownRendition, (path) => path !== "", "the sidebar's logo loaded", { ...loaded, args: ["aside img"] });
      return { metrics, logo };
    };
    const { metrics, logo } = await read().catch((error: Error) => {
      throw new Error(`${error.message}\n--- driver output\n${driver.output()}`);
    });
    writeFileSync(out, `${metrics.ratio} ${metrics.width} ${metrics.height} ${logo}\n`);
    await browser.deleteSession();
  } finally {
    await driver.stop();
  }
});
