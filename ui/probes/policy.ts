declare global {
  interface Window {
    zvInline?: boolean;
    zvHandler?: boolean;
    zvViolations?: string[];
    zvEval?: string;
    zvFunction?: string;
  }
}

/** What came of each attempt of breachPolicy. */
export type Breaches = {
  /** Whether the injected inline script ran. */
  inlineScript: boolean;
  /** Whether the inline event handler ran. */
  inlineHandler: boolean;
  /** "loaded", or the name of the error the fetch threw. */
  fetch: string;
  image: "loaded" | "blocked";
  script: "loaded" | "blocked";
};

/**
 * Tries, in order, what the content policy must block: an injected inline script, an inline event
 * handler, and a fetch, an image and a script from `outside` (another origin's address, ending in "/").
 */
export async function breachPolicy(outside: string): Promise<Breaches> {
  const inline = document.createElement("script");
  inline.textContent = "window.zvInline = true;";
  document.body.append(inline);

  const button = document.createElement("button");
  button.setAttribute("onclick", "window.zvHandler = true;");
  document.body.append(button);
  button.click();
  button.remove();

  let fetched = "loaded";
  try {
    await fetch(`${outside}fetch`);
  } catch (error) {
    fetched = (error as Error).name;
  }

  const load = (element: HTMLImageElement | HTMLScriptElement, address: string) =>
    new Promise<"loaded" | "blocked">((resolve) => {
      element.onload = () => resolve("loaded");
      element.onerror = () => resolve("blocked");
      element.src = address;
      document.body.append(element);
    });
  const image = await load(document.createElement("img"), `${outside}image.png`);
  const script = await load(document.createElement("script"), `${outside}script.js`);

  // Violation events are dispatched in a task after each check.
  await new Promise((resolve) => setTimeout(resolve, 200));
  return { inlineScript: window.zvInline === true, inlineHandler: window.zvHandler === true, fetch: fetched, image, script };
}

/** Whether the page's policy refuses to evaluate a string as code. */
export function evalRefused(): boolean {
  try {
    (0, eval)("1");
    return false;
  } catch (error) {
    return error instanceof EvalError;
  }
}

/** From now on, notes the directive of every content policy violation the document reports. */
export function watchViolations(): void {
  const violations: string[] = [];
  window.zvViolations = violations;
  document.addEventListener("securitypolicyviolation", (event) => violations.push(event.violatedDirective));
}

/** Adds a script element for `src` and resolves once it has loaded and run. */
export function loadScript(src: string): Promise<void> {
  return new Promise<void>((resolve, reject) => {
    const script = document.createElement("script");
    script.onload = () => resolve();
    script.onerror = () => reject(new Error(`${src} did not load`));
    script.src = src;
    document.body.append(script);
  });
}

/**
 * What a script's tries to compile strings left (window.zvEval for eval, window.zvFunction for the
 * Function constructor: "ran" or the name of the error), and the directives watchViolations noted, sorted.
 */
export function compileOutcome(): { evalResult?: string; functionResult?: string; violations: string[] } {
  return { evalResult: window.zvEval, functionResult: window.zvFunction, violations: [...(window.zvViolations ?? [])].sort() };
}

/** Sets the document's location to `url`. */
export function leaveFor(url: string): void {
  location.href = url;
}

/** Whether window.open of `url` opened a window. */
export function openWindow(url: string): boolean {
  return window.open(url) !== null;
}
