export type Perpetual = { name: string; playState: string; easing: string; duration: number; slot: string };

/**
 * In the page: every animation without end, by its keyframes' name, whether it runs, its timing
 * function and duration as the style gives them, and the data-slot (or, failing one, the classes) of
 * the part it moves or of the nearest part around it.
 */
export function perpetualAnimations(): Perpetual[] {
  return document
    .getAnimations()
    .filter((animation) => animation.effect?.getComputedTiming().iterations === Infinity)
    .map((animation) => {
      const target = (animation.effect as KeyframeEffect).target;
      const part = target?.closest("[data-slot]");
      return {
        name: (animation as CSSAnimation).animationName ?? "",
        playState: animation.playState,
        easing: target ? getComputedStyle(target).animationTimingFunction : "",
        duration: Number(animation.effect!.getComputedTiming().duration),
        slot: part?.getAttribute("data-slot") ?? target?.getAttribute("class") ?? "",
      };
    });
}

/** One animation of an element: its keyframes' name, duration, iterations, easing and play state. */
export type AnimationTiming = {
  name: string;
  duration: ComputedEffectTiming["duration"];
  iterations: ComputedEffectTiming["iterations"];
  easing: string;
  playState: AnimationPlayState;
};

/** Every animation of an element, with its easing as the style gives it. */
export function animationTimings(element: Element): AnimationTiming[] {
  return element.getAnimations().map((animation) => {
    const timing = animation.effect!.getComputedTiming();
    const easing = getComputedStyle(element).animationTimingFunction;
    return { name: (animation as CSSAnimation).animationName, duration: timing.duration, iterations: timing.iterations, easing, playState: animation.playState };
  });
}

/** Where the first border beam's spot is along its path (its offset-distance now). */
export function beamSpot(): string {
  return getComputedStyle(document.querySelector('[data-slot="border-beam"] > *')!).offsetDistance;
}
