export { renderScreen } from "./renderScreen";
export { withFakeTimersAndQuietConsole } from "./quietTimers";
export { renderWithMotion } from "./renderWithMotion";
