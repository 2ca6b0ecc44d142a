import type { ComponentProps, ElementType } from "react";
import { cn } from "../lib";
import { useMouseEnter } from "./mouseEnterContext";

type LayerOwnProps<T extends ElementType> = {
  as?: T;
  translateX?: number;
  translateY?: number;
  translateZ?: number;
  rotateX?: number;
  rotateY?: number;
  rotateZ?: number;
};

export type TiltCardLayerProps<T extends ElementType = "div"> = LayerOwnProps<T> &
  Omit<ComponentProps<T>, keyof LayerOwnProps<T>>;

/** A layer of a TiltCard that rises towards the viewer (and turns) while the card is hovered. */
export function TiltCardLayer<T extends ElementType = "div">({
  as,
  className,
  style,
  translateX = 0,
  translateY = 0,
  translateZ = 0,
  rotateX = 0,
  rotateY = 0,
  rotateZ = 0,
  ...props
}: TiltCardLayerProps<T>) {
  const [hovered] = useMouseEnter();
  const Element: ElementType = as ?? "div";
  const transform = hovered
    ? `translateX(${translateX}px) translateY(${translateY}px) translateZ(${translateZ}px) ` +
      `rotateX(${rotateX}deg) rotateY(${rotateY}deg) rotateZ(${rotateZ}deg)`
    : "translateX(0px) translateY(0px) translateZ(0px) rotateX(0deg) rotateY(0deg) rotateZ(0deg)";
  return (
    <Element
      data-slot="tilt-card-layer"
      className={cn("w-fit transition duration-200 ease-linear", className)}
      style={{ ...style, transform }}
      {...props}
    />
  );
}
