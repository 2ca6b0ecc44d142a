export type WaitOptions = {
  /** How long to wait in all, in ms (20 s by default). */
  timeout?: number;
  /** The pause between two readings, in ms (50 by default). */
  interval?: number;
  /** What else a timeout's message shows, read then. */
  context?: () => Promise<unknown>;
};

const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

/**
 * Reads `read` until `done` holds of what it gave, and returns that reading. A reading that fails
 * (a document being replaced) is tried again. On a timeout it fails naming `what`, the last
 * reading and what `context` reads then.
 */
export async function poll<T>(
  read: () => Promise<T>,
  done: (value: T) => boolean,
  what: string,
  { timeout = 20_000, interval = 50, context }: WaitOptions = {},
): Promise<T> {
  const deadline = Date.now() + timeout;
  let last: string;
  for (;;) {
    try {
      const value = await read();
      if (done(value)) return value;
      last = JSON.stringify(value);
    } catch (error) {
      last = `an error: ${(error as Error).message.split("\n")[0]}`;
    }
    if (Date.now() >= deadline) {
      const more = context ? `; besides, ${JSON.stringify(await context().catch((error: Error) => error.message))}` : "";
      throw new Error(`waited ${timeout / 1000} s for ${what}; last read ${last}${more}`);
    }
    await sleep(interval);
  }
}

/** A `done` for poll that holds once `accept` holds of a reading equal to the one before: a value at rest. */
export function steady<T>(accept: (value: T) => boolean): (value: T) => boolean {
  let previous: string | undefined;
  return (value) => {
    const now = JSON.stringify(value);
    const still = now === previous && accept(value);
    previous = now;
    return still;
  };
}
