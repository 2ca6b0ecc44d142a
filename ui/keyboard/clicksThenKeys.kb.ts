import { beforeAll, describe, expect, test } from "vitest";
import { busyOnNextKey, controlAt, dialogInputs, recordedInputOrder, recordInputOrder } from "../probes";
import { steady, useKeyboardApp, type StreamStep } from "../window";

const { app, keys } = useKeyboardApp();
beforeAll(() => app.goTo("Sales", keys));

type Point = { x: number; y: number };

/**
 * Opens Add Customer, waits for it to settle and empties its name and company (the form outlives the
 * dialog); the centres of its fields, by placeholder.
 */
async function openAddCustomer(): Promise<Record<string, Point>> {
  await (await app.byName("main button", "Add Customer")).click();
  await app.waitForDialog("Add Customer", { timeout: 30_000 });
  const fields = await app.waitFor(dialogInputs, steady((now) => now.length === 4), "the Add Customer dialog to settle", {
    timeout: 30_000,
    interval: 150,
  });
  const centres = Object.fromEntries(fields.map(({ placeholder, x, y }) => [placeholder, { x, y }]));
  for (const field of ["Customer name", "Company name"]) {
    await keys.stream([{ click: centres[field]! }], 0);
    await keys.press("ctrl+a", "BackSpace");
  }
  return centres;
}

async function closeDialog(): Promise<void> {
  await (await app.byName('[role="dialog"] button', "Close")).click();
  await app.waitForDialog(null, { timeout: 30_000 });
}

async function fieldValues(): Promise<Record<string, string>> {
  return Object.fromEntries((await app.browser.execute(dialogInputs)).map(({ placeholder, value }) => [placeholder, value]));
}

/**
 * Types `text`; the keys the page handled, and how long after it was given the page handled the
 * first, by the page's own clock.
 */
async function typeTimed(text: string): Promise<{ handled: string[]; waited: number }> {
  await app.browser.execute(recordInputOrder);
  await keys.type(text, 20);
  const presses = (await app.browser.execute(recordedInputOrder)).filter((record) => record.type === "keydown");
  return { handled: presses.map((press) => press.key.split("|")[0]!), waited: Math.round(presses[0]!.seen - presses[0]!.stamp) };
}

describe("keys typed after a click the page never reports", () => {
  test("after a click on the disabled Add Customer, the keys typed next reach the page in order", async () => {
    for (let run = 1; run <= 3; run++) {
      const centres = await openAddCustomer();
      const button = await app.browser.execute(controlAt, '[role="dialog"] button', "Add Customer");
      if (!button.found) throw new Error("no Add Customer button in the dialog");
      expect(button.enabled).toBe(false);
      await keys.stream([{ click: centres["Company name"]! }, { type: "ab" }, { click: button }], 20);
      const { handled, waited } = await typeTimed("cd");
      console.log(`disabled-button click, run ${run}: first key handled ${waited} ms after it was given`);
      expect(handled).toEqual(["c", "d"]);
      // The page moves the focus off the field on the press.
      expect(await fieldValues()).toMatchObject({ "Customer name": "", "Company name": "ab" });
      await closeDialog();
    }
  });

  test("after a right click and Escape, the keys typed next reach the field", async () => {
    for (let run = 1; run <= 3; run++) {
      const centres = await openAddCustomer();
      await keys.stream([{ click: centres["Company name"]!, button: 3 }], 0);
      // The engine's menu takes the release and the Escape.
      await new Promise((resolve) => setTimeout(resolve, 300));
      await keys.pressElsewhere("Escape");
      const { waited } = await typeTimed("abc");
      console.log(`right click, run ${run}: first key handled ${waited} ms after it was given`);
      expect(await fieldValues()).toMatchObject({ "Company name": "abc" });
      await closeDialog();
    }
  });

  test("after a click into a select's list and Escape, the keys typed next reach the page in order", async () => {
    for (let run = 1; run <= 3; run++) {
      await (await app.byName("main button", "Record Sale")).click();
      await app.waitForDialog("Record Sale", { timeout: 30_000 });
      const select = await app.waitFor(controlAt, steady((seen) => seen.found), "the dialog's first select to settle", {
        args: ['[role="dialog"] select', null],
        timeout: 30_000,
        interval: 150,
      });
      if (!select.found) throw new Error("no select in the dialog");
      await keys.stream([{ click: select }], 0);
      // The list is a window of its own, which takes the release and the Escape.
      await new Promise((resolve) => setTimeout(resolve, 300));
      await keys.pressElsewhere("Escape");
      const { handled, waited } = await typeTimed("ab");
      console.log(`select's list, run ${run}: first key handled ${waited} ms after it was given`);
      expect(handled).toEqual(["a", "b"]);
      await closeDialog();
    }
  });

  test("after a click on the content's scroll bar, the keys typed next reach the page in order", async () => {
    const content = () => {
      const main = document.querySelector("main")!;
      return { right: main.getBoundingClientRect().right, scrolled: main.scrollTop, room: main.scrollHeight - main.clientHeight };
    };
    const { right, room } = await app.browser.execute(content);
    expect(room, "the content scrolls").toBeGreaterThan(0);
    await app.browser.execute(() => document.querySelector("main")!.scrollTo(0, 0));
    for (let run = 1; run <= 3; run++) {
      // Below the thumb, on the bar's track: the press scrolls the content down.
      await keys.stream([{ click: { x: right - 4, y: 700 } }], 0);
      const { handled, waited } = await typeTimed("ab");
      console.log(`scroll bar, run ${run}: first key handled ${waited} ms after it was given`);
      expect(handled).toEqual(["a", "b"]);
      if (run === 1) expect((await app.browser.execute(content)).scrolled, "the click scrolled the content").toBeGreaterThan(0);
    }
  });

  test("after a plain click into a field, the keys reach the field", async () => {
    const centres = await openAddCustomer();
    await keys.stream([{ click: centres["Company name"]! }], 0);
    const { waited } = await typeTimed("abc");
    console.log(`plain click: first key handled ${waited} ms after it was given`);
    expect(await fieldValues()).toMatchObject({ "Company name": "abc" });
    await closeDialog();
  });
});

describe("a busy page", () => {
  test.each([1500, 2500, 5000])("busy %i ms over a key: a click typed after keys waits for them", async (busy) => {
    const centres = await openAddCustomer();
    await keys.stream([{ click: centres["Customer name"]! }], 0);
    await app.browser.execute(busyOnNextKey, busy);
    const steps: StreamStep[] = [{ type: "abcdefgh" }, { click: centres["Company name"]! }, { type: "XYZ" }];
    const started = Date.now();
    try {
      await keys.stream(steps, 30);
      const fields = await fieldValues();
      console.log(`busy ${busy} ms: all keys seen ${Date.now() - started} ms after the first was sent; fields ${JSON.stringify(fields)}`);
      expect(fields).toMatchObject({ "Customer name": "abcdefgh", "Company name": "XYZ" });
    } finally {
      await closeDialog();
    }
  });
});
