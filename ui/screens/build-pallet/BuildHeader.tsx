import { memo } from "react";
import { Button, ButtonLink, Glyph, PalletMeta, StatusBadge } from "../../components";
import { paths } from "../../lib";
import type { Pallet } from "../../model";

type BuildHeaderProps = {
  pallet: Pallet;
  canComplete: boolean;
  onMarkComplete: () => void;
};

export const BuildHeader = memo(function BuildHeader({ pallet, canComplete, onMarkComplete }: BuildHeaderProps) {
  return (
    <div className="flex flex-col gap-4 md:flex-row md:flex-wrap md:items-center md:justify-between">
      <div className="flex items-center gap-4">
        <ButtonLink to={paths.pallets} variant="ghost" size="sm">
          <Glyph name="arrow-left" className="mr-2 size-4" />
          Back
        </ButtonLink>
        <div>
          <div className="flex items-center gap-3">
            <h1 className="text-2xl font-bold text-text-primary">{pallet.name}</h1>
            <StatusBadge status={pallet.status} />
          </div>
          <PalletMeta category={pallet.category} itemCount={pallet.itemCount} large />
        </div>
      </div>
      {canComplete && (
        <div className="flex items-center gap-2">
          <Button onClick={onMarkComplete}>
            <Glyph name="circle-check-big" className="mr-2 size-4" />
            Mark Complete
          </Button>
        </div>
      )}
    </div>
  );
});
