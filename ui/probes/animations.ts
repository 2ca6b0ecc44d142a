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
