import { afterEach, vi } from "vitest";
import { settle } from "./settle";

// Testing Library recognises fake timers only through a global `jest`; without it, its waits for
// pending work would sit on a faked setTimeout that nothing advances.
Object.assign(globalThis, { jest: { advanceTimersByTime: (ms: number) => vi.advanceTimersByTime(ms) } });

afterEach(settle);
