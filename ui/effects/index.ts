export { SpotlightCard, type SpotlightCardProps } from "./SpotlightCard";
export { TiltCard, type TiltCardProps } from "./TiltCard";
export { TiltCardBody } from "./TiltCardBody";
export { TiltCardLayer, type TiltCardLayerProps } from "./TiltCardLayer";
export { useMouseEnter, MouseEnterProvider, type MouseEnterState } from "./mouseEnterContext";
export { BorderBeam, type BorderBeamProps } from "./BorderBeam";
