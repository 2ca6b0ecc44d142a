// The real-window harness: WebKitWebDriver and the app it starts, the window model the WebDriver,
// keyboard and benchmark layers drive, the display's keyboard and pointer, and the app's processes.
export { AppWindow, topDialogSelector, type Pointer } from "./appWindow";
export { consoleLines, consoleProblems } from "./console";
export { cpuSeconds, loadAverage } from "./cpu";
export { startDriver, type Driver } from "./driver";
export { focusedName } from "./focus";
export { useKeyboardApp } from "./keyboardApp";
export { memoryLines, residentMemory, settledMemory, total, type Figure, type Mark, type Process } from "./memory";
export { descendants, type Processes } from "./processes";
export { screens, type ScreenLabel } from "./screens";
export { automationApp, openSession, report, shippedApp, startAddress, type Browser, type Element, type SessionOptions } from "./session";
export { useApp } from "./useApp";
export { poll, steady, type WaitOptions } from "./wait";
export { windowTitle } from "./windowTitle";
export { visibleWindowsOf, X11, type ScanSuffix, type StreamStep } from "./x11";
