import { AnimatePresence, LayoutGroup, motion, type Transition } from "motion/react";
import type { Dispatch } from "react";
import { Button, EmptyState } from "../../../components";
import type { Pallet } from "../../../model";
import { PalletCard } from "./PalletCard";
import type { PalletsAction } from "./state";

// The animation defaults for opacity and scale, spelled out because naming the layout glide alone
// would replace them.
const cardTransition: Transition = {
  opacity: { duration: 0.3, ease: [0.25, 0.1, 0.35, 1] },
  scale: { type: "spring", stiffness: 550, damping: 30, restSpeed: 10 },
  layout: { duration: 0.45, ease: [0.4, 0, 0.1, 1] },
};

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
          <Button type="button" variant="outline" onClick={() => dispatch({ type: "createOpened" })}>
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
            <motion.div
              key={pallet.id}
              data-pallet-card={pallet.id}
              layout
              initial={{ opacity: 0, scale: 0.95 }}
              animate={{ opacity: 1, scale: 1 }}
              exit={{ opacity: 0, scale: 0.95 }}
              transition={cardTransition}
            >
              <PalletCard pallet={pallet} menuOpen={openMenu === pallet.id} dispatch={dispatch} />
            </motion.div>
          ))}
        </AnimatePresence>
      </LayoutGroup>
    </div>
  );
}
