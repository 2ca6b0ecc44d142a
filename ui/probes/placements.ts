declare global {
  interface Window {
    zvPlacements?: Placement[];
    zvGlide?: Promise<Frame[]>;
  }
}

/** Where an element stands in one frame: the horizontal offset of its transform and translate, and its opacity. */
export type Placement = { offset: number; opacity: number };

/**
 * From now on, notes at each frame the horizontal offset and opacity of every element that matches
 * `selector`. Installed as an init script it sees an entrance from the document's first frame.
 */
export function recordPlacements(selector: string): void {
  const placements: Placement[] = [];
  window.zvPlacements = placements;
  const note = () => {
    for (const element of Array.from(document.querySelectorAll(selector))) {
      const style = getComputedStyle(element);
      const translated = style.translate === "none" ? 0 : parseFloat(style.translate);
      placements.push({ offset: new DOMMatrix(style.transform).m41 + translated, opacity: Number(style.opacity) });
    }
    requestAnimationFrame(note);
  };
  requestAnimationFrame(note);
}

/** What recordPlacements has noted so far, frame after frame. */
export function recordedPlacements(): Placement[] {
  return window.zvPlacements ?? [];
}

/** Where an element stood in one frame: its left edge. */
export type Frame = { left: number };

/**
 * From the next click on, notes at each frame the left edge of the element that matches `follower`,
 * until a second after no element matches `leaving` any more.
 */
export function recordGlide({ leaving, follower }: { leaving: string; follower: string }): void {
  window.zvGlide = new Promise<Frame[]>((resolve) => {
    const frames: Frame[] = [];
    let goneAt = 0;
    const sample = () => {
      frames.push({ left: document.querySelector(follower)!.getBoundingClientRect().left });
      if (!document.querySelector(leaving) && !goneAt) goneAt = performance.now();
      if (goneAt && performance.now() - goneAt > 1000) resolve(frames);
      else requestAnimationFrame(sample);
    };
    document.addEventListener("click", () => requestAnimationFrame(sample), { capture: true, once: true });
  });
}

/** The frames recordGlide noted, once its second after the leaving element has passed. */
export function recordedGlide(): Promise<Frame[]> {
  return window.zvGlide ?? Promise.reject(new Error("recordGlide has not run"));
}
