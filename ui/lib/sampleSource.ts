import { createContext, useContext } from "react";

/** Where a screen's sample records come from: `take` hands out fresh copies on each call. */
export type SampleSource<T> = { readonly take: () => T };

export function sampleSource<T>(take: () => T): SampleSource<T> {
  return { take };
}

/** One source given other records, as a test supplies them. */
export type SampleOverride = readonly [source: SampleSource<unknown>, take: () => unknown];

export function sampleOverride<T>(source: SampleSource<T>, take: () => T): SampleOverride {
  return [source, take];
}

/** The overrides in force; the app has none, so every source takes its built-in records. */
export const SampleOverrides = createContext<readonly SampleOverride[]>([]);

/** The `take` of `source`, or of its override where one is given. */
export function useSampleTake<T>(source: SampleSource<T>): () => T {
  const override = useContext(SampleOverrides).find(([overridden]) => overridden === source);
  return override === undefined ? source.take : (override[1] as () => T);
}
