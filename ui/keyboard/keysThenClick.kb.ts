import { spawn } from "node:child_process";
import { beforeAll, describe, expect, test } from "vitest";
import { recordedInputOrder, recordInputOrder, type InputRecord } from "../probes";
import type { Browser } from "../webdriver/app";
import { byName, clickSidebarLink, useApp, waitForPath } from "../webdriver/app";
import { x11Of, type StreamStep, type X11 } from "./x11";

const app = useApp();
let keys: X11;

beforeAll(async () => {
  keys = await x11Of(app);
});

/** Busy loops on both cores, so the page takes longer over each key than the keys take to come. */
function loadMachine(): () => void {
  const loops = [0, 1].map(() => spawn("sh", ["-c", "while :; do :; done"], { stdio: "ignore" }));
  return () => loops.forEach((loop) => loop.kill());
}

/** The Add Customer dialog's fields, by placeholder, and what is typed into each, in order. */
const typed: Record<string, string> = {
  "Customer name": "Northside Liquidation",
  "Company name": "Northside Trading",
  "buyer@company.example": "buyer@northside.example",
  "555-123-4567": "555-010-4477",
};

const fieldsOfDialog = (browser: Browser) =>
  browser.execute(() =>
    [...document.querySelectorAll<HTMLInputElement>('[role="dialog"] input')].map((field) => {
      const box = field.getBoundingClientRect();
      return { placeholder: field.placeholder, value: field.value, x: box.left + box.width / 2, y: box.top + box.height / 2 };
    }),
  );

/** The centre of each field once the dialog has stopped moving into place. */
async function settledCentres(browser: Browser): Promise<Record<string, { x: number; y: number }>> {
  let last = "";
  let fields: Awaited<ReturnType<typeof fieldsOfDialog>> = [];
  await browser.waitUntil(
    async () => {
      fields = await fieldsOfDialog(browser);
      const now = JSON.stringify(fields);
      const still = now === last && fields.length === 4;
      last = now;
      return still;
    },
    { timeout: 30_000, interval: 150, timeoutMsg: "the Add Customer dialog never settled" },
  );
  return Object.fromEntries(fields.map(({ placeholder, x, y }) => [placeholder, { x, y }]));
}

/** The keys and clicks in the order the page handled them, each with the time it was given. */
function shownOrder(records: InputRecord[]): string {
  return records
    .map((record) => (record.type === "mousedown" ? `[click ${record.field}]` : record.key) + `@${Math.round(record.stamp)}`)
    .join(" ");
}

describe("keys typed just before a click", () => {
  test(
    "typed at 30 ms a key with a click into the next field after each value, on a loaded machine, every key stays in its field",
    async () => {
      const { browser } = app;
      await clickSidebarLink(browser, "Sales");
      await waitForPath(browser, "/sales");
      const stopLoad = loadMachine();
      try {
        for (let run = 1; run <= 3; run++) {
          await (await byName(browser, "main button", "Add Customer")).click();
          const centres = await settledCentres(browser);
          const steps: StreamStep[] = Object.entries(typed).flatMap(([field, text], i) =>
            i === 0 ? [{ type: text }] : [{ click: centres[field] }, { type: text }],
          );
          await browser.execute(recordInputOrder);
          await keys.stream(steps, 30);

          const landed = Object.fromEntries((await fieldsOfDialog(browser)).map(({ placeholder, value }) => [placeholder, value]));
          const order = shownOrder(await browser.execute(recordedInputOrder));
          expect(landed, `run ${run}; the page handled: ${order}`).toEqual(typed);
          await (await byName(browser, '[role="dialog"] button', "Add Customer")).click();
          await browser.waitUntil(() => browser.execute(() => document.querySelector('[role="dialog"]') === null), {
            timeout: 30_000,
            timeoutMsg: "the Add Customer dialog stayed open",
          });
        }
      } finally {
        stopLoad();
      }
    },
    360_000,
  );
});
