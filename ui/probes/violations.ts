declare global {
  interface Window {
    zvViolations?: string[];
    zvEval?: string;
    zvFunction?: string;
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
