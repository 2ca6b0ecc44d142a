// Functions that run in the page: Playwright sends them through evaluate and addInitScript, WebDriver
// through execute. Each goes as its own source text, so it uses nothing from outside its body.
export { markDocument, sameDocument } from "./document";
export { focusRingContrast, focusRingCuts } from "./focusRing";
export { recordedInputOrder, recordInputOrder, type InputRecord } from "./inputOrder";
export { loadingSeen, watchLoading } from "./loading";
export { recordedLooks, recordLooks } from "./looks";
export { perpetualAnimations, type Perpetual } from "./motion";
export { breachPolicy, type Breaches } from "./policy";
export { foundZvid, scanField } from "./scan";
export { columnWidth } from "./sidebar";
export { firstCells, firstRowText, rowCount } from "./table";
export { beamSpot } from "./beam";
export { controlAt } from "./controls";
export { dialogCount, dialogField, dialogInputs, topDialog } from "./dialogs";
export { evalRefused } from "./evaluation";
export { focusedRowPallet } from "./focusedRow";
export { installFrameProbe, takeFrameTimes, type FrameTime } from "./frames";
export { keyReleases } from "./keys";
export { pageMetrics } from "./metrics";
export { closeNarrowFrame, menuPanelLeft, openNarrowFrame } from "./narrowFrame";
export { palletCardNames } from "./pallets";
export { installScanner, nextScan, scansSettled, scanTimes, type ScanTiming } from "./scanner";
export { shownScreen } from "./screen";
export { definitions } from "./summary";
