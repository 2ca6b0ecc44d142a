import { useEffect, useState } from "react";
import { useLocation, useNavigate } from "react-router";

/** The query the host loads the interface with after its web process ended; the host names it alike. */
export const restartedQuery = "restarted";

export const restartedText = "The interface stopped unexpectedly and was started again.";

/**
 * Tells once, politely, that the interface was started again: the query comes off the address (so
 * that a reload does not tell it again) and the line stays until another screen is shown. The live
 * region comes first, empty, and the text once the address is clean, so that it is heard; on an
 * ordinary load there is none.
 */
export function RestartNotice() {
  const { pathname, search, hash } = useLocation();
  const navigate = useNavigate();
  const [cleaning, setCleaning] = useState(false);
  const [restartedAt, setRestartedAt] = useState<string | null>(null);
  const restarted = new URLSearchParams(search).has(restartedQuery);
  if (restarted && !cleaning) setCleaning(true);

  useEffect(() => {
    const query = new URLSearchParams(search);
    if (!query.has(restartedQuery)) return;
    query.delete(restartedQuery);
    const rest = query.toString();
    void Promise.resolve(navigate({ pathname, search: rest === "" ? "" : `?${rest}`, hash }, { replace: true })).then(() => {
      setRestartedAt(pathname);
      setCleaning(false);
    });
  }, [pathname, search, hash, navigate]);

  const shown = restartedAt === pathname;
  if (!shown && !cleaning) return null;
  return (
    <p role="status" className="border-b border-border bg-bg-secondary px-4 py-2 text-sm text-text-secondary md:px-8">
      {shown ? restartedText : ""}
    </p>
  );
}
