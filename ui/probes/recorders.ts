declare global {
  interface Window {
    zvLooks?: ButtonState[];
    zvFades?: Fade[];
    zvPlacements?: Placement[];
    zvGlide?: Promise<Frame[]>;
    zvInputOrder?: InputRecord[];
  }
}

/** One look of a button: its text and whether it is disabled. */
export type ButtonState = { text: string; disabled: boolean };

/**
 * Notes every look of the content area's button that reads `text` now, in order, as the page draws
 * them. A look that lasts a moment (a lookup's 300 ms, say) is then read afterwards rather than raced
 * by polling on a busy machine.
 */
export function recordLooks(text: string): void {
  const button = [...document.querySelectorAll("main button")].find((candidate) => candidate.textContent === text);
  if (!(button instanceof HTMLButtonElement)) throw new Error(`no button reads "${text}"`);
  const looks: ButtonState[] = [];
  const note = () => {
    const look = { text: button.textContent ?? "", disabled: button.disabled };
    const last = looks.at(-1);
    if (last?.text !== look.text || last.disabled !== look.disabled) looks.push(look);
  };
  note();
  new MutationObserver(note).observe(button, { subtree: true, childList: true, characterData: true, attributes: true });
  window.zvLooks = looks;
}

/** The looks recordLooks has noted so far: the button's text, with " (disabled)" while it is disabled. */
export function recordedLooks(): string[] {
  return (window.zvLooks ?? []).map(({ text, disabled }) => `${text}${disabled ? " (disabled)" : ""}`);
}

/** The same looks as states. */
export function recordedStates(): ButtonState[] {
  return window.zvLooks ?? [];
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

/**
 * One input event as the page saw it: its type; for a key, its name and, after "|", its code; the
 * field it reached (by placeholder, else tag); the engine's time stamp of the event, which is when it
 * was given; and the page's clock when the page handled it.
 */
export type InputRecord = { type: string; key: string; field: string; stamp: number; seen: number };

/**
 * From now on, notes every key press and button press in the order the page handles them, ahead of
 * the app's own handlers.
 */
export function recordInputOrder(): void {
  const records: InputRecord[] = [];
  window.zvInputOrder = records;
  const fieldOf = (target: EventTarget | null) => {
    if (!(target instanceof Element)) return "";
    return target.getAttribute("placeholder") ?? target.tagName.toLowerCase();
  };
  const note = (event: Event) =>
    records.push({
      type: event.type,
      key: event instanceof KeyboardEvent ? `${event.key}${event.code === "" ? "" : "|" + event.code}` : "",
      field: fieldOf(event.target),
      stamp: event.timeStamp,
      seen: performance.now(),
    });
  for (const type of ["keydown", "mousedown"]) window.addEventListener(type, note, true);
}

/** What recordInputOrder has noted so far. */
export function recordedInputOrder(): InputRecord[] {
  return window.zvInputOrder ?? [];
}
