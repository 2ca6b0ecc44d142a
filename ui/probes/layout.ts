declare global {
  interface Window {
    zvLayout?: LayoutKit;
  }
}

type Box = { left: number; top: number; right: number; bottom: number };

/** What the layout measures share; installLayoutKit puts it on the page before they run. */
type LayoutKit = {
  /** How far a box may stand past a limit before it is a fault. */
  slack: number;
  /** An element as a fault names it: its tag and the start of its label or text. */
  name: (element: Element) => string;
  px: (value: number) => number;
  /** How many lines a set of boxes takes. */
  lineCount: (rects: DOMRectList | DOMRect[]) => number;
  /** The lines the text inside an element takes (boxes of elements in it, a highlight say, do not count). */
  textLines: (element: Element) => number;
  /** The part of a box that can be seen: cut by `first` and every ancestor that clips, up to (not including) `stop`. */
  clipped: (box: Box, first: Element | null, stop: Element) => Box;
  /** Whether a box that is not empty reaches beyond `limit`. */
  outside: (box: Box, limit: Box) => boolean;
  show: (box: Box) => string;
  /** Inside the card's border and padding. */
  contentBox: (card: Element) => Box;
  /** Placed out of the flow (a menu button, a tooltip) below `card`: it may use the card's padding. */
  placed: (element: Element, card: Element) => boolean;
  /** Drawn, and not a decoration that moves along or beyond its host's edge nor text for screen readers only. */
  shown: (element: Element) => boolean;
  /** The text nodes in `root` that hold more than spaces, in shown elements. */
  shownTexts: (root: Element) => Text[];
  /** Runs `measure` with `holder` scrolled sideways to its start, then to its end, and scrolls it back. */
  atEachEnd: (holder: HTMLElement, measure: (end: "start" | "end") => void) => void;
};

/** Puts on the page what the layout measures share; once a document, before the first of them. */
export function installLayoutKit(): void {
  const slack = 0.5;
  // Decorations that move along or beyond their host's edge by design, and text meant for screen readers only.
  const ignored = '[data-slot="border-beam"], [data-slot="spotlight"], .sr-only';
  const px = (value: number) => Math.round(value * 10) / 10;
  const lineCount = (rects: DOMRectList | DOMRect[]) => {
    const tops: number[] = [];
    for (const rect of Array.from(rects)) {
      if (rect.width === 0 || rect.height === 0) continue;
      if (!tops.some((top) => Math.abs(top - rect.top) < rect.height / 2)) tops.push(rect.top);
    }
    return tops.length;
  };
  const shown = (element: Element) => {
    if (element.closest(ignored)) return false;
    const style = getComputedStyle(element);
    if (style.display === "none" || style.visibility === "hidden") return false;
    const rect = element.getBoundingClientRect();
    return rect.width > 0 && rect.height > 0;
  };
  window.zvLayout = {
    slack,
    name: (element) => {
      const text = (element.textContent ?? "").trim().replace(/\s+/g, " ");
      const label = element.getAttribute("aria-label");
      return `<${element.tagName.toLowerCase()}> "${(label ?? text).slice(0, 40)}"`;
    },
    px,
    lineCount,
    textLines: (element) => {
      const rects: DOMRect[] = [];
      const inside = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      for (let node = inside.nextNode(); node; node = inside.nextNode()) {
        const range = document.createRange();
        range.selectNodeContents(node);
        rects.push(...Array.from(range.getClientRects()));
      }
      return lineCount(rects);
    },
    clipped: (box, first, stop) => {
      // A DOMRect's sides are getters, which spreading would not copy.
      const result = { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
      for (let node = first; node && node !== stop; node = node.parentElement) {
        const style = getComputedStyle(node);
        if (style.overflowX === "visible" && style.overflowY === "visible") continue;
        const clip = node.getBoundingClientRect();
        if (style.overflowX !== "visible") {
          result.left = Math.max(result.left, clip.left);
          result.right = Math.min(result.right, clip.right);
        }
        if (style.overflowY !== "visible") {
          result.top = Math.max(result.top, clip.top);
          result.bottom = Math.min(result.bottom, clip.bottom);
        }
      }
      return result;
    },
    outside: (box, limit) => {
      if (box.right - box.left <= 0 || box.bottom - box.top <= 0) return false;
      return (
        box.left < limit.left - slack ||
        box.right > limit.right + slack ||
        box.top < limit.top - slack ||
        box.bottom > limit.bottom + slack
      );
    },
    show: (box) => `${px(box.left)}..${px(box.right)} × ${px(box.top)}..${px(box.bottom)}`,
    contentBox: (card) => {
      const rect = card.getBoundingClientRect();
      const style = getComputedStyle(card);
      const side = (name: string) => parseFloat(style.getPropertyValue(`border-${name}-width`)) + parseFloat(style.getPropertyValue(`padding-${name}`));
      return { left: rect.left + side("left"), top: rect.top + side("top"), right: rect.right - side("right"), bottom: rect.bottom - side("bottom") };
    },
    placed: (element, card) => {
      for (let node: Element | null = element; node && node !== card; node = node.parentElement) {
        if (["absolute", "fixed"].includes(getComputedStyle(node).position)) return true;
      }
      return false;
    },
    shown,
    shownTexts: (root) => {
      const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
      const texts: Text[] = [];
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const parent = node.parentElement;
        if (parent && shown(parent) && (node.textContent ?? "").trim() !== "") texts.push(node as Text);
      }
      return texts;
    },
    atEachEnd: (holder, measure) => {
      const before = holder.scrollLeft;
      for (const [end, left] of [["start", 0], ["end", holder.scrollWidth]] as const) {
        holder.scrollLeft = left;
        measure(end);
      }
      holder.scrollLeft = before;
    },
  };
}

// Each measure below finds the faults of one rule on the shown screen, one text per fault, with
// the kit installLayoutKit put on the page.

/** The content area itself scrolls sideways (or the page has none). */
export function measureSidewaysScroll(): string[] {
  const main = document.querySelector("main");
  if (!main) return ["no content area"];
  return main.scrollWidth > main.clientWidth ? [`the content area scrolls sideways (${main.scrollWidth} px in ${main.clientWidth} px)`] : [];
}

/** An identifier (ZVID), an amount of money or a date drawn on more than one line. */
export function measureTokenLines(): string[] {
  const kit = window.zvLayout;
  const main = document.querySelector("main");
  if (!kit) throw new Error("the layout kit is not installed");
  if (!main) return [];
  const faults: string[] = [];
  const month = "(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)";
  const tokens = new RegExp(
    [`ZV-\\d{4}-\\d{6}`, `-?\\$\\d[\\d,]*\\.\\d{2}`, `${month} \\d{1,2}, \\d{4}(?:, \\d{2}:\\d{2} [AP]M)?`].join("|"),
    "gi",
  );
  for (const text of kit.shownTexts(main)) {
    for (const match of (text.textContent ?? "").matchAll(tokens)) {
      const range = document.createRange();
      range.setStart(text, match.index);
      range.setEnd(text, match.index + match[0].length);
      const lines = kit.lineCount(range.getClientRects());
      if (lines > 1) faults.push(`"${match[0]}" takes ${lines} lines`);
    }
  }
  return faults;
}

/** The label of a button, a tab or a table's column, or a screen's title or description, drawn on more than one line. */
export function measureLabelLines(): string[] {
  const kit = window.zvLayout;
  const main = document.querySelector("main");
  if (!kit) throw new Error("the layout kit is not installed");
  if (!main) return [];
  const faults: string[] = [];
  const oneLine = '[data-slot="button"], [role="tab"], th, main h1, [data-slot="page-header"] h1 + p';
  for (const element of Array.from(main.querySelectorAll(oneLine))) {
    if (!kit.shown(element)) continue;
    const lines = kit.textLines(element);
    if (lines > 1) faults.push(`${kit.name(element)} takes ${lines} lines`);
  }
  return faults;
}

/** A badge on more than one line, or not 22 px high (the height of a 12 px line in its pill). */
export function measureBadges(): string[] {
  const kit = window.zvLayout;
  const main = document.querySelector("main");
  if (!kit) throw new Error("the layout kit is not installed");
  if (!main) return [];
  const faults: string[] = [];
  for (const badge of Array.from(main.querySelectorAll('[data-slot="badge"]'))) {
    if (!kit.shown(badge)) continue;
    const lines = kit.textLines(badge);
    if (lines > 1) faults.push(`badge "${badge.textContent}" takes ${lines} lines`);
    const height = badge.getBoundingClientRect().height;
    if (Math.abs(height - 22) > kit.slack) faults.push(`badge "${badge.textContent}" is ${kit.px(height)} px high`);
  }
  return faults;
}

/**
 * An element or a piece of text that reaches into its card's padding or beyond (or, placed out of
 * the flow, beyond its border), unless a scrolling table inside the card holds it.
 */
export function measureCards(): string[] {
  const kit = window.zvLayout;
  const main = document.querySelector("main");
  if (!kit) throw new Error("the layout kit is not installed");
  if (!main) return [];
  const faults: string[] = [];
  const texts = kit.shownTexts(main);
  const cards = '[data-slot="card"], [data-slot="spotlight-card"], [data-slot="tilt-card-body"]';
  for (const card of Array.from(main.querySelectorAll(cards))) {
    if (!kit.shown(card)) continue;
    const border = card.getBoundingClientRect();
    const content = kit.contentBox(card);
    const cardName = (card.querySelector("h2, h3, p")?.textContent ?? "").trim().slice(0, 30);
    // Only the outermost element that leaves is named, not everything inside it.
    const left: Element[] = [];
    for (const element of Array.from(card.querySelectorAll("*"))) {
      if (left.some((outer) => outer.contains(element)) || !kit.shown(element)) continue;
      const box = kit.clipped(element.getBoundingClientRect(), element.parentElement, card);
      const limit = kit.placed(element, card) ? border : content;
      if (kit.outside(box, limit)) {
        left.push(element);
        faults.push(`${kit.name(element)} leaves card "${cardName}" (${kit.show(box)} in ${kit.show(limit)})`);
      }
    }
    for (const text of texts) {
      const parent = text.parentElement;
      if (!parent || !card.contains(text) || left.some((outer) => outer.contains(text))) continue;
      const limit = kit.placed(parent, card) ? border : content;
      const range = document.createRange();
      range.selectNodeContents(text);
      for (const rect of Array.from(range.getClientRects())) {
        const box = kit.clipped(rect, parent, card);
        if (kit.outside(box, limit)) {
          faults.push(`text "${(text.textContent ?? "").trim().slice(0, 40)}" leaves card "${cardName}" (${kit.show(box)} in ${kit.show(limit)})`);
          break;
        }
      }
    }
  }
  return faults;
}

/** A table wider than its holder that cannot be scrolled, or whose last column cannot be brought into view by scrolling. */
export function measureTableScroll(): string[] {
  const kit = window.zvLayout;
  const main = document.querySelector("main");
  if (!kit) throw new Error("the layout kit is not installed");
  if (!main) return [];
  const faults: string[] = [];
  for (const holder of Array.from(main.querySelectorAll<HTMLElement>('[data-slot="table-container"]'))) {
    if (!kit.shown(holder)) continue;
    const table = holder.querySelector("table");
    if (!table) continue;
    const wide = table.getBoundingClientRect().width > holder.clientWidth + kit.slack;
    if (wide && !["auto", "scroll"].includes(getComputedStyle(holder).overflowX)) {
      faults.push(`a table ${kit.px(table.getBoundingClientRect().width)} px wide does not scroll in its ${holder.clientWidth} px holder`);
    }
    const before = holder.scrollLeft;
    holder.scrollLeft = holder.scrollWidth;
    const view = holder.getBoundingClientRect();
    for (const row of Array.from(table.querySelectorAll("tbody tr"))) {
      const last = row.lastElementChild;
      if (!last) continue;
      for (const control of Array.from(last.querySelectorAll("a, button"))) {
        const rect = control.getBoundingClientRect();
        if (rect.left < view.left - kit.slack || rect.right > view.right + kit.slack) {
          faults.push(`${kit.name(control)} in the last column cannot be scrolled into view`);
        }
      }
    }
    holder.scrollLeft = before;
  }
  return faults;
}

/**
 * A row's action (a link or button in its last cell) that, with the table scrolled sideways to
 * either end and the row scrolled into view, does not lie wholly inside the table's visible part
 * and the viewport, or lies under something else.
 */
export function measureRowActions(): string[] {
  const kit = window.zvLayout;
  const main = document.querySelector("main");
  if (!kit) throw new Error("the layout kit is not installed");
  if (!main) return [];
  const faults: string[] = [];
  const mainTop = main.scrollTop;
  for (const holder of Array.from(main.querySelectorAll<HTMLElement>('[data-slot="table-container"]'))) {
    if (!kit.shown(holder)) continue;
    kit.atEachEnd(holder, (end) => {
      for (const row of Array.from(holder.querySelectorAll("tbody tr"))) {
        const controls = Array.from(row.lastElementChild?.querySelectorAll("a, button") ?? []).filter(kit.shown);
        for (const control of controls) {
          // Scrolled, if need be, until the control stands in the middle of the content area.
          const area = main.getBoundingClientRect();
          const at = control.getBoundingClientRect();
          if (at.top < area.top || at.bottom > area.bottom) main.scrollTop += at.top - area.top - area.height / 2;
          const box = control.getBoundingClientRect();
          const view = holder.getBoundingClientRect();
          const limit = {
            left: Math.max(view.left + holder.clientLeft, 0),
            right: Math.min(view.left + holder.clientLeft + holder.clientWidth, window.innerWidth),
            top: Math.max(view.top, 0),
            bottom: Math.min(view.bottom, window.innerHeight),
          };
          const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
          if (kit.outside(box, limit)) {
            faults.push(`${kit.name(control)} is out of view with the table scrolled to its ${end} (${kit.show(box)} in ${kit.show(limit)})`);
          } else if (!hit || !control.contains(hit)) {
            faults.push(`${kit.name(control)} lies under ${hit ? kit.name(hit) : "nothing"} with the table scrolled to its ${end}`);
          }
        }
      }
    });
  }
  main.scrollTop = mainTop;
  return faults;
}

/**
 * A cell's text that, with the table scrolled sideways to either end, lies under its row's pinned
 * column (the cells pass beneath it only while the table is scrolled between its ends).
 */
export function measurePinnedColumn(): string[] {
  const kit = window.zvLayout;
  const main = document.querySelector("main");
  if (!kit) throw new Error("the layout kit is not installed");
  if (!main) return [];
  const faults: string[] = [];
  for (const holder of Array.from(main.querySelectorAll<HTMLElement>('[data-slot="table-container"]'))) {
    if (!kit.shown(holder)) continue;
    kit.atEachEnd(holder, (end) => {
      for (const row of Array.from(holder.querySelectorAll("tr"))) {
        const pinned = row.querySelector(":scope > [data-pinned]");
        if (!pinned || !kit.shown(pinned)) continue;
        const under = pinned.getBoundingClientRect();
        for (const cell of Array.from(row.children)) {
          if (cell === pinned) continue;
          for (const node of kit.shownTexts(cell)) {
            const parent = node.parentElement!;
            const range = document.createRange();
            range.selectNodeContents(node);
            const covered = Array.from(range.getClientRects()).some((rect) => {
              const box = kit.clipped(rect, parent, main);
              const across = Math.min(box.right, under.right) - Math.max(box.left, under.left);
              const down = Math.min(box.bottom, under.bottom) - Math.max(box.top, under.top);
              return across > kit.slack && down > kit.slack;
            });
            if (covered) {
              faults.push(`text "${(node.textContent ?? "").trim().slice(0, 40)}" lies under the pinned column with the table scrolled to its ${end}`);
            }
          }
        }
      }
    });
  }
  return faults;
}

/** A pallet card's name that runs under its menu button, or is cut more than 4 px before it. */
export function measurePalletNames(): string[] {
  const kit = window.zvLayout;
  const main = document.querySelector("main");
  if (!kit) throw new Error("the layout kit is not installed");
  if (!main) return [];
  const faults: string[] = [];
  for (const button of Array.from(main.querySelectorAll('button[aria-label^="Actions for"]'))) {
    const title = button.closest('[data-slot="tilt-card-body"]')?.querySelector("h2");
    if (!title) continue;
    // The text ends at the title's content box when it is cut, else at the text itself.
    const range = document.createRange();
    range.selectNodeContents(title);
    const style = getComputedStyle(title);
    const contentRight = title.getBoundingClientRect().right - parseFloat(style.paddingRight) - parseFloat(style.borderRightWidth);
    const textRight = Math.min(range.getBoundingClientRect().right, contentRight);
    const menu = button.getBoundingClientRect();
    if (textRight > menu.left + kit.slack) faults.push(`name "${title.textContent}" runs under its menu button`);
    const cut = title.scrollWidth > title.clientWidth;
    if (cut && menu.left - textRight > 4) {
      faults.push(`name "${title.textContent}" is cut ${kit.px(menu.left - textRight)} px before its menu button`);
    }
  }
  return faults;
}

/** Every layout measure, one per rule; installLayoutKit goes first. */
export const layoutMeasures = [
  measureSidewaysScroll,
  measureTokenLines,
  measureLabelLines,
  measureBadges,
  measureCards,
  measureTableScroll,
  measureRowActions,
  measurePinnedColumn,
  measurePalletNames,
];

/**
 * Resolves once nothing on the page (the beam's spot aside) has moved or resized for a few samples.
 * Each sample waits for a frame: on a busy machine timers can run while no frame is drawn, and an
 * animation that has not been given a frame has not yet moved.
 */
export function settleLayout(): Promise<void> {
  return new Promise<void>((resolve, reject) => {
    const signature = () => {
      const parts: string[] = [];
      for (const element of Array.from(document.querySelectorAll('body *:not([data-slot="border-beam"] *)'))) {
        const rect = element.getBoundingClientRect();
        parts.push(`${Math.round(rect.left)},${Math.round(rect.top)},${Math.round(rect.width)},${Math.round(rect.height)}`);
      }
      return parts.join(";");
    };
    let last = "";
    let still = 0;
    const started = performance.now();
    const step = () => {
      const now = signature();
      still = now === last ? still + 1 : 0;
      last = now;
      if (still >= 4) resolve();
      else if (performance.now() - started > 10_000) reject(new Error("the layout never settled"));
      else setTimeout(() => requestAnimationFrame(step), 50);
    };
    step();
  });
}

/**
 * For each table that holds a long unbroken text (100 characters or more without a space), as a name,
 * a method or a tracking number typed by a user can be, one text per fault found:
 * - the table is wider than it is with those texts taken out;
 * - a column's header lies outside the table's visible part while the table, without those texts,
 *   would fit its holder;
 * - the text reaches out of its cell.
 */
export function measureLongTexts(): string[] {
  const faults: string[] = [];
  const slack = 0.5;
  const px = (value: number) => Math.round(value * 10) / 10;
  for (const holder of Array.from(document.querySelectorAll<HTMLElement>('main [data-slot="table-container"]'))) {
    const table = holder.querySelector("table");
    if (!table) continue;
    const walker = document.createTreeWalker(table, NodeFilter.SHOW_TEXT);
    const long: Text[] = [];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (/\S{100,}/.test(node.textContent ?? "")) long.push(node as Text);
    }
    if (long.length === 0) continue;

    for (const text of long) {
      const cell = text.parentElement?.closest("td");
      if (!cell) continue;
      const box = cell.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(text);
      const lines = Array.from(range.getClientRects());
      if (lines.some((line) => line.left < box.left - slack || line.right > box.right + slack)) {
        faults.push(`a ${text.length}-character text reaches out of its cell (${px(box.width)} px wide)`);
      }
    }

    const width = table.getBoundingClientRect().width;
    const owners = long.map((text) => text.parentElement!);
    owners.forEach((owner) => (owner.style.display = "none"));
    const without = table.getBoundingClientRect().width;
    owners.forEach((owner) => (owner.style.display = ""));
    if (width > without + slack) faults.push(`long texts widen a table from ${px(without)} px to ${px(width)} px`);

    if (without <= holder.clientWidth + slack) {
      const before = holder.scrollLeft;
      holder.scrollLeft = 0;
      const view = holder.getBoundingClientRect();
      for (const head of Array.from(table.querySelectorAll("thead th"))) {
        const box = head.getBoundingClientRect();
        if (box.left < view.left - slack || box.right > view.left + holder.clientWidth + slack) {
          faults.push(`the header "${head.textContent?.trim()}" is out of view (${px(box.left)}..${px(box.right)} in ${px(view.left)}..${px(view.left + holder.clientWidth)})`);
        }
      }
      holder.scrollLeft = before;
    }
  }
  return faults;
}

/**
 * How far the content area scrolls: its whole height, the height it shows at once, how far it is
 * scrolled down, and where its right edge (its scroll bar's) lies.
 */
export function contentScroll(): { height: number; view: number; top: number; right: number } {
  const main = document.querySelector("main")!;
  return { height: main.scrollHeight, view: main.clientHeight, top: main.scrollTop, right: main.getBoundingClientRect().right };
}

/** Scrolls the content area to `top`, or with null to its end. */
export function scrollContent(top: number | null): void {
  const main = document.querySelector("main")!;
  main.scrollTo(0, top ?? main.scrollHeight);
}

/**
 * How the focused element stands in the content area's view: its placeholder or name, and how many
 * pixels of it and its 2 px ring lie above the view's top and below its bottom (0 when none).
 */
export function focusedInView(): { focused: string; above: number; below: number } {
  const element = document.activeElement;
  const main = document.querySelector("main");
  if (!(element instanceof HTMLElement) || !main) return { focused: "", above: 0, below: 0 };
  const box = element.getBoundingClientRect();
  const view = main.getBoundingClientRect();
  const ring = 2;
  return {
    focused: element.getAttribute("placeholder") ?? element.getAttribute("aria-label") ?? element.tagName,
    above: Math.max(0, Math.round(view.top - (box.top - ring))),
    below: Math.max(0, Math.round(box.bottom + ring - view.bottom)),
  };
}
