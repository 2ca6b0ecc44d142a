declare global {
  interface Window {
    zvFades?: Fade[];
  }
}

/** An opacity animation: the opacity it ends at and its duration in milliseconds. */
export type Fade = { to: string; duration: number };

/**
 * From now on, notes each opacity animation started on an element that matches `selector` and
 * contains `text`. Frames on a busy machine can come further apart than a whole fade, so a fade is
 * read from the animation the page starts rather than from opacities sampled frame by frame.
 */
export function recordFades({ selector, text = "" }: { selector: string; text?: string }): void {
  const fades: Fade[] = [];
  const animate = Element.prototype.animate;
  Element.prototype.animate = function (this: Element, ...args: Parameters<Element["animate"]>) {
    const animation = animate.apply(this, args);
    const effect = animation.effect;
    if (this.matches(selector) && this.textContent?.includes(text) && effect instanceof KeyframeEffect) {
      const keyframes = effect.getKeyframes();
      if (keyframes.some((keyframe) => "opacity" in keyframe)) {
        fades.push({ to: String(keyframes.at(-1)!.opacity), duration: Number(effect.getTiming().duration) });
      }
    }
    return animation;
  };
  window.zvFades = fades;
}

/** The fades recordFades has noted so far. */
export function recordedFades(): Fade[] {
  return window.zvFades ?? [];
}
