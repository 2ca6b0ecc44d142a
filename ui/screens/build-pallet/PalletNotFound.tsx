import { ButtonLink } from "../../components";
import { paths } from "../../lib";

export function PalletNotFound() {
  return (
    <div className="py-12 text-center">
      <p className="text-text-secondary">Pallet not found</p>
      <ButtonLink to={paths.pallets} variant="outline" className="mt-4">
        Back to Pallets
      </ButtonLink>
    </div>
  );
}
