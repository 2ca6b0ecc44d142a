import { AnimatePresence, LayoutGroup, m, type Transition } from "motion/react";
import type { Dispatch } from "react";
import { Button, EmptyState } from "../../components";
import type { Pallet } from "../../model";
import { fade, layoutGlide, scaleSpring } from "../../theme";
import { PalletCard } from "./PalletCard";
import type { PalletsAction } from "./state";

// Opacity and scale are named too: a transition that named the layout glide alone would replace
// their defaults.
const cardTransition: Transition = { opacity: fade, scale: scaleSpring, layout: layoutGlide };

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
            <m.div
              key={pallet.id}
              data-slot="pallet-card"
              data-id={pallet.id}
              layout
              initial={{ opacity: 0, scale: 0.95 }}
              animate={{ opacity: 1, scale: 1 }}
              exit={{ opacity: 0, scale: 0.95 }}
              transition={cardTransition}
            >
              <PalletCard pallet={pallet} menuOpen={openMenu === pallet.id} dispatch={dispatch} />
            </m.div>
          ))}
        </AnimatePresence>
      </LayoutGroup>
    </div>
  );
}
