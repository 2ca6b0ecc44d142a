// The style sheet (index.css) is imported by the entry scripts; this index holds the motion presets
// and the tones.
export {
  slide,
  layoutGlide,
  tabHighlightSpring,
  rowFade,
  staggered,
  fromLeft,
  fadeIn,
  setStyleSheetSprings,
  type Entrance,
} from "./motion";
export { tones, type Tone, type ToneLook } from "./tones";
