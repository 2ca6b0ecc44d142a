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
