import { spawn } from "node:child_process";
import { describe, expect, test } from "vitest";
import { dialogInputs, recordedInputOrder, recordInputOrder, type InputRecord } from "../probes";
import { steady, useKeyboardApp, type StreamStep } from "../window";

const { app, keys } = useKeyboardApp();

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

/** The centre of each field once the dialog has stopped moving into place. */
async function settledCentres(): Promise<Record<string, { x: number; y: number }>> {
  const fields = await app.waitFor(dialogInputs, steady((now) => now.length === 4), "the Add Customer dialog to settle", {
    timeout: 30_000,
    interval: 150,
  });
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
      await app.goTo("Sales");
      const stopLoad = loadMachine();
      try {
        for (let run = 1; run <= 3; run++) {
          await (await app.byName("main button", "Add Customer")).click();
          const centres = await settledCentres();
          const steps: StreamStep[] = Object.entries(typed).flatMap(([field, text], i) =>
            i === 0 ? [{ type: text }] : [{ click: centres[field] }, { type: text }],
          );
          await browser.execute(recordInputOrder);
          await keys.stream(steps, 30);

          const landed = Object.fromEntries((await browser.execute(dialogInputs)).map(({ placeholder, value }) => [placeholder, value]));
          const order = shownOrder(await browser.execute(recordedInputOrder));
          expect(landed, `run ${run}; the page handled: ${order}`).toEqual(typed);
          await (await app.byName('[role="dialog"] button', "Add Customer")).click();
          await app.waitForDialog(null, { timeout: 30_000 });
        }
      } finally {
        stopLoad();
      }
    },
    360_000,
  );
});
