import { Glyph } from "../../components";
import type { PalletStatus } from "../../model";

export function ReadOnlyBanner({ status }: { status: PalletStatus }) {
  return (
    <div className="flex items-center gap-3 rounded-lg border border-zv-yellow/30 bg-zv-yellow/10 p-4">
      <Glyph name="lock" className="size-5 shrink-0 text-zv-yellow" />
      <p className="text-text-primary">
        This pallet is <span className="font-medium">{status.toLowerCase()}</span> and cannot be modified.
      </p>
    </div>
  );
}
