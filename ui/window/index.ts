// The real-window harness: WebKitWebDriver and the app it starts, the window model the WebDriver,
// keyboard and benchmark layers drive, the display's keyboard and pointer, and the app's processes.
export { AppWindow } from "./appWindow";
export { startDriver, type Driver } from "./driver";
export { cpuSeconds, loadAverage, memoryLines, settledMemory, total, type Mark } from "./processes";
export { automationApp, openSession, report, shippedApp, startAddress, type Browser } from "./session";
export { useApp, useKeyboardApp } from "./useApp";
export { poll, steady } from "./wait";
export { windowTitle } from "./windowTitle";
export { visibleWindowsOf, type ScanSuffix, type StreamStep } from "./x11";
