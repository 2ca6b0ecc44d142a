export { renderScreen } from "./renderScreen";
export { withFakeTimersAndQuietConsole } from "./quietTimers";
export { settle } from "./settle";
export { renderWithMotion } from "./renderWithMotion";
export { addStyleSheet } from "./styleSheet";
