import { useReducer } from "react";
import { useNavigate } from "react-router";
import { Button, Glyph, LoadingSpinner, PageHeader } from "../../components";
import { paths, useDocumentTitle, useSampleLoad } from "../../lib";
import { newTimestamp } from "../../model";
import { CreatePalletDialog } from "./CreatePalletDialog";
import { screenSamples } from "./samples";
import { DeletePalletDialog } from "./DeletePalletDialog";
import { PalletFilters } from "./PalletFilters";
import { PalletGrid } from "./PalletGrid";
import { canCreate, filteredPallets, initialState, newPalletId, reduce, statusCounts } from "./state";
import { StatusTiles } from "./StatusTiles";

export function PalletsPage() {
  const [state, dispatch] = useReducer(reduce, initialState);
  useDocumentTitle("Pallets");
  const navigate = useNavigate();
  const { loading } = useSampleLoad(screenSamples, (take) => dispatch({ type: "loaded", ...take() }));

  if (loading) return <LoadingSpinner />;

  const create = () => {
    if (!canCreate(state)) return;
    const id = newPalletId(state);
    dispatch({ type: "created", at: newTimestamp() });
    navigate(paths.build(id));
  };

  return (
    <div className="space-y-6">
      <PageHeader
        title="Pallets"
        description="Manage your outbound pallets"
        actions={
          <Button type="button" onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "create" } })}>
            <Glyph name="plus" className="mr-2 size-4" />
            Create Pallet
          </Button>
        }
      />
      <PalletFilters state={state} dispatch={dispatch} />
      <StatusTiles counts={statusCounts(state.pallets)} statusFilter={state.statusFilter} dispatch={dispatch} />
      <PalletGrid pallets={filteredPallets(state)} openMenu={state.openMenu} dispatch={dispatch} />
      <CreatePalletDialog state={state} dispatch={dispatch} onCreate={create} />
      <DeletePalletDialog state={state} dispatch={dispatch} />
    </div>
  );
}
