export { cn } from "./cn";
export { paths, routePatterns } from "./paths";
export { useSampleLoad, SAMPLE_DELAY_MS, type SampleLoad } from "./useSampleLoad";
export {
  sampleOverride,
  SampleOverrides,
  sampleSource,
  type SampleOverride,
  type SampleSource,
} from "./sampleSource";
export { useScreenTimer, type ScheduleAfter } from "./useScreenTimer";
export { closeDialog, openDialog, reduceDialogs, type DialogAction, type DialogEntry } from "./dialogs";
export { singleLineChange, textHandlers } from "./textHandlers";
export { watchWindowActivity } from "./windowActivity";
export { APP_TITLE, documentTitle, useDocumentTitle } from "./documentTitle";
export { lastInputWasKeyboard, watchInputModality } from "./inputModality";
