import { AnimatePresence, LayoutGroup, m } from "motion/react";
import { useRef, type Dispatch } from "react";
import { Button, EmptyState, useStyleSheetPresence } from "../../components";
import type { Pallet } from "../../model";
import { layoutGlide } from "../../theme";
import { PalletCard } from "./PalletCard";
import type { PalletsAction } from "./state";

type GridCardProps = { pallet: Pallet; menuOpen: boolean; dispatch: Dispatch<PalletsAction> };

/** A card that grows in and out by the style sheet and glides to its new place by motion's layout. */
function GridCard({ pallet, menuOpen, dispatch }: GridCardProps) {
  const card = useRef<HTMLDivElement>(null);
  const presence = useStyleSheetPresence(card, "animate-card-enter", "animate-card-exit");
  return (
    <m.div
      ref={card}
      data-slot="pallet-card"
      data-id={pallet.id}
      className={presence.className}
      onAnimationEnd={presence.onAnimationEnd}
      layout
      transition={{ layout: layoutGlide }}
    >
      <PalletCard pallet={pallet} menuOpen={menuOpen} dispatch={dispatch} />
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
            <GridCard key={pallet.id} pallet={pallet} menuOpen={openMenu === pallet.id} dispatch={dispatch} />
          ))}
        </AnimatePresence>
      </LayoutGroup>
    </div>
  );
}
