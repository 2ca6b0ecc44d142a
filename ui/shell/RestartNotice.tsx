import { useEffect, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { cn } from "../lib";

/** The query the host loads the interface with after its page stopped and was started again. */
export const restartedQuery = "restarted";

export const restartedText = "The interface stopped unexpectedly and was started again.";

/**
 * Tells once, politely, that the interface was started again: the query comes off the address (so
 * that a reload does not tell it again) and the line stays until another screen is shown. The live
 * region is there from the start and the text comes into it once the address is clean, so that it
 * is heard.
 */
export function RestartNotice() {
  const { pathname, search, hash } = useLocation();
  const navigate = useNavigate();
  const [restartedAt, setRestartedAt] = useState<string | null>(null);

  useEffect(() => {
    const query = new URLSearchParams(search);
    if (!query.has(restartedQuery)) return;
    query.delete(restartedQuery);
    const rest = query.toString();
    void Promise.resolve(navigate({ pathname, search: rest === "" ? "" : `?${rest}`, hash }, { replace: true })).then(() =>
      setRestartedAt(pathname),
    );
  }, [pathname, search, hash, navigate]);

  const shown = restartedAt === pathname;
  return (
    <p role="status" className={cn("text-sm text-text-secondary", shown && "border-b border-border bg-bg-secondary px-4 py-2 md:px-8")}>
      {shown ? restartedText : ""}
    </p>
  );
}
