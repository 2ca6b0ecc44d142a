// The style sheet (index.css) is imported by the entry scripts; this index holds the motion presets.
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
