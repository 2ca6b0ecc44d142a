import { useEffect } from "react";

/** The entry document's own title, and the window's at start. */
export const APP_TITLE = "ZelvaStack | Orvanta";

/** The document title of a screen: "{screen} – ZelvaStack | Orvanta", or the app's own without one. */
export function documentTitle(screen: string | null): string {
  return screen === null ? APP_TITLE : `${screen} – ${APP_TITLE}`;
}

/**
 * Sets the document title while the calling screen is shown. The window follows the document's title,
 * and a screen reader speaks the window's new title: that is how a screen change is heard.
 */
export function useDocumentTitle(screen: string | null): void {
  useEffect(() => {
    document.title = documentTitle(screen);
  }, [screen]);
}
