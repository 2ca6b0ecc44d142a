/**
 * Whether the app's own page has loaded from its content scheme, what it measures, and the path of
 * the logo rendition the sidebar shows once that has loaded (null before).
 */
export function pageMetrics(): { loaded: boolean; ratio: number; width: number; height: number; logo: string | null } {
  const logo = document.querySelector("aside img");
  return {
    loaded: location.protocol === "zelvastack:" && document.readyState === "complete",
    ratio: devicePixelRatio,
    width: innerWidth,
    height: innerHeight,
    logo:
      logo instanceof HTMLImageElement && logo.complete && logo.naturalWidth > 0 ? new URL(logo.currentSrc).pathname : null,
  };
}
