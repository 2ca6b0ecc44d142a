// The style sheet (index.css) is imported by the entry scripts; this index holds the motion presets.
export {
  fade,
  slide,
  positionSpring,
  scaleSpring,
  layoutGlide,
  panelSpring,
  tabHighlightSpring,
  rowFade,
  STAGGER_S,
  staggered,
  fromLeft,
  fromBelow,
  fadeIn,
  setStyleSheetSprings,
  type Entrance,
} from "./motion";
