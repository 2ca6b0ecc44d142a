/** Where the first border beam's spot is along its path (its offset-distance now). */
export function beamSpot(): string {
  return getComputedStyle(document.querySelector('[data-slot="border-beam"] > *')!).offsetDistance;
}
