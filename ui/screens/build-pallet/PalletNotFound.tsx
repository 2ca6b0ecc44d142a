import { ButtonLink, EmptyState } from "../../components";
import { paths } from "../../lib";

export function PalletNotFound() {
  return (
    <EmptyState
      title="Pallet not found"
      action={
        <ButtonLink to={paths.pallets} variant="outline">
          Back to Pallets
        </ButtonLink>
      }
    />
  );
}
