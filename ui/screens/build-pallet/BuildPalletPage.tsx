import { LoadingSpinner } from "../../components";
import { BuildHeader } from "./BuildHeader";
import { CompleteDialog } from "./CompleteDialog";
import { ItemsCard } from "./ItemsCard";
import { PalletNotFound } from "./PalletNotFound";
import { ReadOnlyBanner } from "./ReadOnlyBanner";
import { RemoveDialog } from "./RemoveDialog";
import { ScanPanel } from "./ScanPanel";
import { SummaryPanel } from "./SummaryPanel";
import { openDialog, useDocumentTitle } from "../../lib";
import { canMarkComplete, canPressSearch, isReadOnly } from "./state";
import { useBuildPallet } from "./useBuildPallet";

export function BuildPalletPage() {
  const screen = useBuildPallet();
  const { state } = screen;
  // The pallet's name once it is known: the screen's title until then.
  useDocumentTitle(state.pallet?.name ?? "Build Pallet");
  if (screen.loading) return <LoadingSpinner />;
  if (state.pallet === null) return <PalletNotFound />;
  const readOnly = isReadOnly(state.pallet);

  return (
    <div className="space-y-6">
      <BuildHeader pallet={state.pallet} canComplete={canMarkComplete(state)} onMarkComplete={screen.openComplete} />
      {readOnly && <ReadOnlyBanner status={state.pallet.status} />}
      {/* Side by side only where the summary keeps each label and its value on one row. */}
      <div className="grid grid-cols-1 gap-6 lg:@min-[780px]/content:grid-cols-3">
        <ScanPanel
          className="lg:@min-[780px]/content:col-span-2"
          readOnly={readOnly}
          fieldRef={screen.fieldRef}
          text={state.text}
          searching={state.searching}
          canSearch={canPressSearch(state)}
          message={state.message}
          found={state.found}
          status={state.status}
          statusCount={state.statusCount}
          onType={screen.type}
          onEnter={screen.enter}
          onSearch={screen.lookUp}
          onDismiss={screen.dismiss}
          onAdd={screen.add}
        />
        <SummaryPanel pallet={state.pallet} />
      </div>
      <ItemsCard items={state.items} readOnly={readOnly} onAskRemove={screen.askRemove} />
      <CompleteDialog
        isOpen={openDialog(state.dialogs, "complete") !== undefined}
        pallet={state.pallet}
        onClose={() => screen.closeDialog("complete")}
        onComplete={screen.complete}
      />
      <RemoveDialog
        item={openDialog(state.dialogs, "remove")?.item}
        onClose={() => screen.closeDialog("remove")}
        onRemove={screen.remove}
        finalFocus={screen.fieldRef}
      />
    </div>
  );
}
