declare global {
  interface Window {
    zvInline?: boolean;
    zvHandler?: boolean;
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
