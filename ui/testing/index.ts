export { renderScreen } from "./renderScreen";
export { withFakeTimersAndQuietConsole } from "./quietTimers";
