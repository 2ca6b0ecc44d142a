// Functions that run in the page: Playwright sends them through evaluate and addInitScript, WebDriver
// through execute. Each goes as its own source text, so it uses nothing from outside its body.
export { definitions, firstCells, firstRowText, focusedRowPallet, focusFirstRowLink, foundZvid, mainText, palletCardNames, regionText, rowCount, rowTexts, scanField, scanLookup, textWithoutSelects } from "./content";
export { controlAt } from "./controls";
export { closeModalReadingEcho, dialogCount, dialogField, dialogInputs, topDialog, topDialogSelector } from "./dialogs";
export { focusRingContrast, focusRingCuts } from "./focusRing";
export { type FrameTime, installFrameProbe, installScanner, nextScan, scansSettled, scanTimes, type ScanTiming, takeFrameTimes } from "./frames";
export { busyOnNextKey, insertText, keyReleases } from "./input";
export { contentScroll, focusedInView, installLayoutKit, layoutMeasures, measureLongTexts, scrollContent, settleLayout } from "./layout";
export { type AnimationTiming, animationTimings, beamSpot, type Perpetual, perpetualAnimations } from "./motion";
export { type Breaches, breachPolicy, compileOutcome, evalRefused, leaveFor, loadScript, openWindow, watchViolations } from "./policy";
export { type ButtonState, type Fade, type Frame, type InputRecord, type Placement, recordedFades, recordedGlide, recordedInputOrder, recordedLooks, recordedPlacements, recordedStates, recordFades, recordGlide, recordInputOrder, recordLooks, recordPlacements } from "./recorders";
export { closeNarrowFrame, columnWidth, focusedElement, focusInColumn, focusInContent, loadingSeen, markDocument, markElement, menuPanelLeft, openNarrowFrame, pageMetrics, pageVisibility, sameDocument, screens, type ScreenLabel, setDocumentTitle, shownRendition, shownScreen, viewSize, watchLoading } from "./screen";
export { addBorderedFields, computedStyles, decodePng, glyphGap, paintedColour, rootProperties, scrollbarColours, setRootProperty, sidewaysOverflow, startingStyles, textColour, themeColours, tiltAngles, topEdgeDepth } from "./styles";
