import { memo } from "react";
import { Button, Glyph, PageHeader, PalletMeta, StatusBadge } from "../../components";
import { paths } from "../../lib";
import type { Pallet } from "../../model";

type BuildHeaderProps = {
  pallet: Pallet;
  canComplete: boolean;
  onMarkComplete: () => void;
};

export const BuildHeader = memo(function BuildHeader({ pallet, canComplete, onMarkComplete }: BuildHeaderProps) {
  return (
    <PageHeader
      back={paths.pallets}
      backName="Back to Pallets"
      title={pallet.name}
      badge={<StatusBadge status={pallet.status} />}
      description={<PalletMeta category={pallet.category} itemCount={pallet.itemCount} large />}
      actions={
        canComplete ? (
          <Button onClick={onMarkComplete}>
            <Glyph name="circle-check-big" className="mr-2 size-4" />
            Mark Complete
          </Button>
        ) : undefined
      }
    />
  );
});
