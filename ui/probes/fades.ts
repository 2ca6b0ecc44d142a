declare global {
  interface Window {
    zvFades?: Fade[];
  }
}

/** An opacity animation: the opacity it ends at and its duration in milliseconds. */
export type Fade = { to: string; duration: number };

/**
 * From now on, notes each opacity animation started on an element that matches `selector` and
 * contains `text`, by script or by the style sheet. Frames on a busy machine can come further apart
 * than a whole fade, so a fade is read from the animation the page starts rather than from
 * opacities sampled frame by frame.
 */
export function recordFades({ selector, text = "" }: { selector: string; text?: string }): void {
  const fades: Fade[] = [];
  const note = (element: Element, effect: AnimationEffect | null) => {
    if (!element.matches(selector) || !element.textContent?.includes(text) || !(effect instanceof KeyframeEffect)) return;
    const keyframes = effect.getKeyframes().filter((keyframe) => "opacity" in keyframe);
    if (keyframes.length > 0) fades.push({ to: String(keyframes.at(-1)!.opacity), duration: Number(effect.getTiming().duration) });
  };
  const animate = Element.prototype.animate;
  Element.prototype.animate = function (this: Element, ...args: Parameters<Element["animate"]>) {
    const animation = animate.apply(this, args);
    note(this, animation.effect);
    return animation;
  };
  document.addEventListener("animationstart", (event) => {
    if (!(event.target instanceof Element)) return;
    const started = event.target
      .getAnimations()
      .find((animation) => animation instanceof CSSAnimation && animation.animationName === event.animationName);
    note(event.target, started?.effect ?? null);
  });
  window.zvFades = fades;
}

/** The fades recordFades has noted so far. */
export function recordedFades(): Fade[] {
  return window.zvFades ?? [];
}
