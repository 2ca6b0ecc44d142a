import { memo, useId } from "react";
import { CardHeading } from "../../components";
import { BorderBeam, SpotlightCard } from "../../effects";
import type { Pallet } from "../../model";
import { PalletFigures } from "./PalletFigures";

// Memoised: typing and looking a unit up leave the pallet as it is.
export const SummaryPanel = memo(function SummaryPanel({ pallet }: { pallet: Pallet }) {
  const headingId = useId();
  return (
    <SpotlightCard className="p-6" aria-labelledby={headingId} role="region">
      <BorderBeam size={150} duration={10} />
      <CardHeading glyph="package" id={headingId} className="text-white">
        Pallet Summary
      </CardHeading>
      <PalletFigures pallet={pallet} />
      {pallet.notes !== undefined && pallet.notes !== "" && (
        <div className="border-t border-border pt-4">
          <p className="text-sm text-text-muted">Notes:</p>
          <p className="mt-1 text-sm text-text-secondary">{pallet.notes}</p>
        </div>
      )}
    </SpotlightCard>
  );
});
