import type { Dispatch } from "react";
import { Link } from "react-router";
import { Glyph } from "../../components";
import { TiltCardLayer } from "../../effects";
import { cn, paths } from "../../lib";
import type { GlyphName, Pallet } from "../../model";
import type { PalletsAction } from "./state";

const entryClasses = "flex w-full items-center gap-2 px-4 py-2 text-sm hover:bg-bg-tertiary";

function MenuLink({ to, glyph, label }: { to: string; glyph: GlyphName; label: string }) {
  return (
    <Link to={to} className={cn(entryClasses, "text-text-primary")}>
      <Glyph name={glyph} className="size-4" />
      {label}
    </Link>
  );
}

/**
 * The card's action menu. It sits on its own plane in front of the card's raised layers (1 px at
 * rest, 40 px while the card is hovered) so the pointer always reaches it, even on a tilted card.
 */
export function PalletCardMenu({
  pallet,
  open,
  dispatch,
}: {
  pallet: Pallet;
  open: boolean;
  dispatch: Dispatch<PalletsAction>;
}) {
  return (
    <div className="absolute top-4 right-4 z-10 transform-3d" style={{ transform: "translateZ(1px)" }}>
      <TiltCardLayer translateZ={40} className="relative">
        <button
          type="button"
          aria-label={`Actions for ${pallet.name}`}
          aria-expanded={open}
          className="rounded p-1 transition-colors hover:bg-bg-tertiary"
          onClick={() => dispatch({ type: "menuToggled", id: pallet.id })}
        >
          <Glyph name="ellipsis-vertical" className="size-5 text-text-muted" />
        </button>
        {open && (
          <div
            data-slot="pallet-menu"
            className="absolute top-full right-0 mt-1 w-40 overflow-hidden rounded-lg border border-border bg-bg-card shadow-lg"
          >
            <MenuLink to={paths.pallet(pallet.id)} glyph="eye" label="View" />
            {pallet.status === "BUILDING" && <MenuLink to={paths.build(pallet.id)} glyph="hammer" label="Build" />}
            <MenuLink to={paths.palletEdit(pallet.id)} glyph="square-pen" label="Edit" />
            <button
              type="button"
              className={cn(entryClasses, "text-accent-red")}
              onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "delete", pallet } })}
            >
              <Glyph name="trash-2" className="size-4" />
              Delete
            </button>
          </div>
        )}
      </TiltCardLayer>
    </div>
  );
}
