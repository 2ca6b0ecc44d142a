import type { Page } from "@playwright/test";

export type Fade = { to: string; duration: number };

// Records, inside the page, each opacity animation started on an element that matches `selector` and
// contains `text`: those script starts, and the style sheet's entrances and exits (which fade to the
// element's own opacity, or from it to the one it came from). Frames on a busy machine can come further
// apart than a whole fade, so a fade is read from the animation the page starts rather than from
// opacities sampled frame by frame.
export async function recordFades(page: Page, selector: string, text = ""): Promise<() => Promise<Fade[]>> {
  await page.evaluate(
    ([selector, text]) => {
      const fades: Fade[] = [];
      const watched = (element: Element) => element.matches(selector) && element.textContent?.includes(text);
      const animate = Element.prototype.animate;
      Element.prototype.animate = function (this: Element, ...args: Parameters<Element["animate"]>) {
        const animation = animate.apply(this, args);
        const effect = animation.effect;
        if (watched(this) && effect instanceof KeyframeEffect) {
          const keyframes = effect.getKeyframes();
          if (keyframes.some((keyframe) => "opacity" in keyframe)) {
            fades.push({ to: String(keyframes.at(-1)!.opacity), duration: Number(effect.getTiming().duration) });
          }
        }
        return animation;
      };
      document.addEventListener(
        "animationstart",
        (event) => {
          const element = event.target as HTMLElement;
          if (!watched(element) || !/^zv-(enter|leave|fade-in|fade-out)$/.test(event.animationName)) return;
          const animation = element.getAnimations().find((each) => (each as CSSAnimation).animationName === event.animationName);
          const leaving = /leave|out/.test(event.animationName);
          const from = getComputedStyle(element).getPropertyValue("--zv-from-opacity").trim();
          if (animation === undefined || from === "1") return;
          fades.push({ to: leaving ? from : element.style.opacity || "1", duration: Number(animation.effect!.getComputedTiming().duration) });
        },
        true,
      );
      Object.assign(window, { recordedFades: fades });
    },
    [selector, text] as const,
  );
  return () => page.evaluate(() => (window as unknown as { recordedFades: Fade[] }).recordedFades);
}
