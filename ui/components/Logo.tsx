import type { ComponentProps } from "react";
import { logoRendition, type LogoSide } from "./logoRenditions";

export type LogoProps = Omit<ComponentProps<"img">, "src" | "srcSet" | "alt"> & {
  /** The side in px at which the logo is drawn; the caller's className sets the box. */
  side: LogoSide;
};

/** The product logo, from the rendition made for `side` px, or twice that on a scale-2 screen. */
export function Logo({ side, ...props }: LogoProps) {
  return (
    <img
      src={logoRendition(side)}
      srcSet={`${logoRendition(side)} 1x, ${logoRendition(side * 2)} 2x`}
      alt="ZelvaStack Logo"
      decoding="async"
      {...props}
    />
  );
}
