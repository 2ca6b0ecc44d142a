import { AnimatePresence } from "motion/react";
import { useEffect, useId, type KeyboardEvent, type RefObject } from "react";
import { Button, CardHeading, Glyph, Presence, SearchField } from "../../components";
import { cn } from "../../lib";
import { SpotlightCard } from "../../effects";
import type { InventoryItem } from "../../model";
import { FoundItemBox } from "./FoundItemBox";
import { endsCode } from "./scanKeys";

// The boxes come and go with every unit scanned, so the style sheet draws their entrances and exits.
const boxPresence = { enter: "animate-box-enter", exit: "animate-box-exit", className: "mt-4" };

type ScanPanelProps = {
  readOnly: boolean;
  fieldRef: RefObject<HTMLInputElement | null>;
  text: string;
  searching: boolean;
  canSearch: boolean;
  message: string | null;
  found: InventoryItem | null;
  status: string | null;
  statusCount: number;
  onType: (text: string) => void;
  onEnter: () => void;
  onSearch: () => void;
  onDismiss: () => void;
  onAdd: () => void;
  className?: string;
};

export function ScanPanel({ readOnly, className, ...scan }: ScanPanelProps) {
  const headingId = useId();
  return (
    <SpotlightCard className={cn("p-6", className)} role="region" aria-labelledby={headingId}>
      <CardHeading glyph="scan" id={headingId} className="text-white">
        Add Items by ZVID
      </CardHeading>
      {readOnly ? (
        <p className="text-text-secondary">This pallet is no longer in building status and cannot accept new items.</p>
      ) : (
        <ScanForm {...scan} />
      )}
    </SpotlightCard>
  );
}

function ScanForm({
  fieldRef,
  text,
  searching,
  canSearch,
  message,
  found,
  status,
  statusCount,
  onType,
  onEnter,
  onSearch,
  onDismiss,
  onAdd,
}: Omit<ScanPanelProps, "readOnly" | "className">) {
  // The field takes the focus as soon as it is shown.
  useEffect(() => fieldRef.current?.focus(), [fieldRef]);

  const ids = useId();
  const alertId = `${ids}-alert`;
  // Each new status is a new element in the one status region, so it is told apart from the last.
  const statusId = `${ids}-status-${statusCount}`;
  // The field stays focused throughout the loop. Orca on WebKitGTK speaks no live region, but it does
  // speak the field's active descendant when it changes: the alert or the status just set.
  const activeDescendant = message !== null ? alertId : status !== null ? statusId : undefined;

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (!endsCode(event.nativeEvent)) return;
    event.preventDefault();
    onEnter();
  };

  return (
    <>
      <div className="flex gap-3">
        <SearchField
          ref={fieldRef}
          glyph="scan"
          aria-label="ZVID"
          placeholder="Scan or enter ZVID (e.g., ZV-2026-001234)"
          inputClassName="font-mono"
          autoComplete="off"
          spellCheck={false}
          value={text}
          onChange={(event) => onType(event.target.value)}
          onKeyDown={onKeyDown}
          aria-activedescendant={activeDescendant}
        />
        <Button disabled={!canSearch} onClick={onSearch}>
          {searching ? "Searching..." : "Search"}
        </Button>
      </div>
      <div role="status" className="sr-only">
        {status !== null && (
          // Its text is what a reader speaks when it becomes the active descendant.
          <p key={statusCount} id={statusId}>
            {status}
          </p>
        )}
      </div>
      <AnimatePresence>
        {message !== null && (
          <Presence key="message" {...boxPresence}>
            <div
              role="alert"
              id={alertId}
              aria-label={message}
              className="flex items-center gap-2 rounded-lg border border-accent-red/30 bg-accent-red/10 p-3"
            >
              <Glyph name="circle-alert" className="size-5 shrink-0 text-accent-red" />
              <span className="text-accent-red">{message}</span>
            </div>
          </Presence>
        )}
        {found !== null && (
          <Presence key="found" {...boxPresence}>
            <FoundItemBox item={found} onDismiss={onDismiss} onAdd={onAdd} />
          </Presence>
        )}
      </AnimatePresence>
    </>
  );
}
