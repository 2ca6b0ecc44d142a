import type { Page } from "@playwright/test";

export type Fade = { to: string; duration: number };

// Records, inside the page, each opacity animation started on an element that matches `selector` and
// contains `text`. Frames on a busy machine can come further apart than a whole fade, so a fade is
// read from the animation the page starts rather than from opacities sampled frame by frame.
export async function recordFades(page: Page, selector: string, text = ""): Promise<() => Promise<Fade[]>> {
  await page.evaluate(
    ([selector, text]) => {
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
      Object.assign(window, { recordedFades: fades });
    },
    [selector, text] as const,
  );
  return () => page.evaluate(() => (window as unknown as { recordedFades: Fade[] }).recordedFades);
}
