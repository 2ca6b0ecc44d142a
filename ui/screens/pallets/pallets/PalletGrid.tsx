import { AnimatePresence, motion } from "motion/react";
import type { Dispatch } from "react";
import { Button, EmptyState } from "../../../components";
import type { Pallet } from "../../../model";
import { PalletCard } from "./PalletCard";
import type { PalletsAction } from "./state";

// Cards that stay glide to their new places when others come or go.
const glide = { layout: { duration: 0.45, ease: [0.4, 0, 0.1, 1] } } as const;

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
      <AnimatePresence>
        {pallets.map((pallet) => (
          <motion.div
            key={pallet.id}
            layout
            initial={{ opacity: 0, scale: 0.95 }}
            animate={{ opacity: 1, scale: 1 }}
            exit={{ opacity: 0, scale: 0.95 }}
            transition={glide}
          >
            <PalletCard pallet={pallet} menuOpen={openMenu === pallet.id} dispatch={dispatch} />
          </motion.div>
        ))}
      </AnimatePresence>
    </div>
  );
}
