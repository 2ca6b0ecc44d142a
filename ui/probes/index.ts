// Functions that run in the page: Playwright sends them through evaluate and addInitScript, WebDriver
// through execute. Each goes as its own source text, so it uses nothing from outside its body.
export { markDocument, sameDocument } from "./document";
export { focusRingContrast, focusRingCuts } from "./focusRing";
export { recordedInputOrder, recordInputOrder, type InputRecord } from "./inputOrder";
export { loadingSeen, watchLoading } from "./loading";
export { recordedLooks, recordedStates, recordLooks, type ButtonState } from "./looks";
export { perpetualAnimations, type Perpetual } from "./motion";
export { breachPolicy, type Breaches } from "./policy";
export { foundZvid, scanField } from "./scan";
export { columnWidth } from "./sidebar";
export { firstCells, firstRowText, rowCount } from "./table";
export { animationTimings, type AnimationTiming } from "./animations";
export { textWithoutSelects } from "./contentText";
export { recordedFades, recordFades, type Fade } from "./fades";
export { recordedGlide, recordedPlacements, recordGlide, recordPlacements, type Frame, type Placement } from "./frames";
export { glyphGap, sidewaysOverflow, tiltAngles, topEdgeDepth } from "./geometry";
export { addBorderedFields, scrollbarColours, startingStyles } from "./globalRules";
export { shownRendition } from "./images";
export { contentScroll, measureLayout, measureLongTexts, settleLayout } from "./layout";
export { closeModalReadingEcho } from "./modal";
export { decodePng } from "./pixels";
export { computedStyles, paintedColour, rootProperties, themeColours } from "./styles";
export { compileOutcome, loadScript, watchViolations } from "./violations";
