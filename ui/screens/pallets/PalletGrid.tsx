import { AnimatePresence, LayoutGroup, m } from "motion/react";
import type { Dispatch, ReactNode } from "react";
import { Button, EmptyState, usePresenceAnimation } from "../../components";
import type { Pallet } from "../../model";
import { cssEntrance, layoutGlide } from "../../theme";
import { PalletCard } from "./PalletCard";
import type { PalletsAction } from "./state";

const cardEntrance = cssEntrance({ opacity: 0, scale: 0.95 });

// Script glides a card to its new place; the style sheet draws its coming and going.
function CardBox({ pallet, children }: { pallet: Pallet; children: ReactNode }) {
  const presence = usePresenceAnimation<HTMLDivElement>(cardEntrance);
  return (
    <m.div {...presence} data-slot="pallet-card" data-id={pallet.id} layout transition={{ layout: layoutGlide }}>
      {children}
    </m.div>
  );
}

export function PalletGrid({
  pallets,
  openMenu,
  dispatch,
}: {
  pallets: Pallet[];
  openMenu: string | null;
  dispatch: Dispatch<PalletsAction>;
}) {
  if (pallets.length === 0) {
    return (
      <EmptyState
        glyph="package"
        title="No pallets found"
        action={
          <Button type="button" variant="outline" onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "create" } })}>
            Create your first pallet
          </Button>
        }
      />
    );
  }
  return (
    <div className="grid grid-cols-1 gap-4 md:grid-cols-2 lg:grid-cols-3">
      {/* The group re-renders the staying cards when a leaving one is removed, so they glide. */}
      <LayoutGroup>
        <AnimatePresence>
          {pallets.map((pallet) => (
            <CardBox key={pallet.id} pallet={pallet}>
              <PalletCard pallet={pallet} menuOpen={openMenu === pallet.id} dispatch={dispatch} />
            </CardBox>
          ))}
        </AnimatePresence>
      </LayoutGroup>
    </div>
  );
}
