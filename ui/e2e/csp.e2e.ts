import { test as base, expect, type ConsoleMessage } from "@playwright/test";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { ScreenPage } from "./pages/ScreenPage";
import { breachPolicy, compileOutcome, loadScript, watchViolations } from "../probes";

// The content policy in a real browser: what an attacker could inject into the page is blocked while
// the app's own script runs, and another origin receives nothing. The shared guard fails a test on
// any console error; here the policy's own reports are the expected errors, so this file keeps a
// guard of its own that accepts exactly those and nothing else.
const test = base;

let outside: Server;
let outsideUrl = "";
const outsideHits: string[] = [];

test.beforeAll(async () => {
  outside = createServer((request, response) => {
    outsideHits.push(request.url ?? "");
    response.writeHead(200, { "Content-Type": "text/plain", "Access-Control-Allow-Origin": "*" });
    response.end("outside");
  });
  await new Promise<void>((resolve) => outside.listen(0, "127.0.0.1", resolve));
  outsideUrl = `http://127.0.0.1:${(outside.address() as AddressInfo).port}`;
});

test.afterAll(async () => {
  await new Promise<void>((resolve) => outside.close(() => resolve()));
});

test("injected script, handlers, eval and outside loads are blocked while the app runs", async ({ page }) => {
  const consoleErrors: string[] = [];
  const pageErrors: string[] = [];
  page.on("console", (message: ConsoleMessage) => {
    if (message.type() === "error" || message.type() === "warning") consoleErrors.push(message.text());
  });
  page.on("pageerror", (error) => pageErrors.push(error.message));

  await new ScreenPage(page).visit("/");
  // The app's own module script rendered the interface under the policy.
  await expect(page.locator("#root > *").first()).toBeVisible();
  expect(consoleErrors).toEqual([]);

  await page.evaluate(watchViolations);

  // A script from the app's own origin that tries eval and the Function constructor.
  await page.route("**/zv-eval-probe.js", (route) =>
    route.fulfill({
      contentType: "text/javascript",
      body:
        'try { eval("1 + 1"); window.zvEval = "ran"; } catch (e) { window.zvEval = e.name; }\n' +
        'try { new Function("return 1")(); window.zvFunction = "ran"; } catch (e) { window.zvFunction = e.name; }\n',
    }),
  );

  // Code the page runs asks to compile strings (the evaluation here is exempt as a debugger's).
  await page.evaluate(loadScript, "/zv-eval-probe.js");
  const breaches = await page.evaluate(breachPolicy, `${outsideUrl}/`);
  const outcome = await page.evaluate(compileOutcome);

  expect(breaches).toEqual({ inlineScript: false, inlineHandler: false, fetch: "TypeError", image: "blocked", script: "blocked" });
  expect(outcome).toEqual({
    evalResult: "EvalError",
    functionResult: "EvalError",
    violations: [
      "connect-src",
      "img-src",
      "script-src",
      "script-src",
      "script-src-attr",
      "script-src-elem",
      "script-src-elem",
    ],
  });

  // The app still runs: its router answers a navigation from the sidebar.
  await page.locator("nav a").nth(1).click();
  await expect(page).not.toHaveURL(`${process.env.ZV_APP_URL}/`);

  // The browser reported each blocked inline script, handler and load, in order, and nothing else
  // (blocked string compilation throws instead of logging).
  const expectedReports = [
    /^Executing inline script violates .*'script-src 'self''/,
    /^Executing inline event handler violates .*'script-src 'self''/,
    /^Connecting to '.*\/fetch' violates .*connect-src/,
    /^Fetch API cannot load .*\/fetch\. Refused to connect/,
    /^Loading the image '.*\/image\.png' violates .*img-src/,
    /^Loading the script '.*\/script\.js' violates .*script-src/,
  ];
  expect(consoleErrors).toHaveLength(expectedReports.length);
  expectedReports.forEach((report, i) => expect(consoleErrors[i]).toMatch(report));
  expect(pageErrors).toEqual([]);
  expect(outsideHits).toEqual([]);
});
