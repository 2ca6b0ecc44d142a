// The product logo, /logo-z.jpg, is a 3,630 px picture; the interface draws it at 32 and 64 px. The
// build derives a rendition for each of those sides and twice each (scale 2), so that no window
// decodes the whole picture to show it that small. The build reads this list too.

/** The sides, in px, at which the interface draws the logo. */
export const LOGO_SIDES = [32, 64] as const;
export type LogoSide = (typeof LOGO_SIDES)[number];

/** Heights of the renditions the build makes; each keeps the picture's proportions. */
export const LOGO_RENDITION_HEIGHTS = [...new Set(LOGO_SIDES.flatMap((side) => [side, side * 2]))];

/** The path of the rendition `height` px high. */
export const logoRendition = (height: number) => `/logo-z-${height}.jpg`;
