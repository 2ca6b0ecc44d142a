export { cn } from "./cn";
export { paths, routePatterns } from "./paths";
export { useSampleLoad, SAMPLE_DELAY_MS } from "./useSampleLoad";
export { useScreenTimer, type ScheduleAfter } from "./useScreenTimer";
export { toneColor, type Tone } from "./tones";
