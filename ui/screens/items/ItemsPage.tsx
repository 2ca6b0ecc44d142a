import { useId, useReducer } from "react";
import {
  Card,
  CardContent,
  CardHeading,
  EmptyState,
  LoadingSpinner,
  PageHeader,
} from "../../components";
import { useDocumentTitle, useSampleLoad } from "../../lib";
import { ItemsFilters } from "./ItemsFilters";
import { ItemsSummary } from "./ItemsSummary";
import { ItemsTable } from "./ItemsTable";
import { screenSamples } from "./samples";
import { filteredItems, initialState, itemTotals, palletOptions, reduce } from "./state";

export function ItemsPage() {
  const [state, dispatch] = useReducer(reduce, initialState);
  useDocumentTitle("Items");
  const titleId = useId();
  const { loading } = useSampleLoad(screenSamples, (take) => dispatch({ type: "loaded", ...take() }));

  if (loading) return <LoadingSpinner />;

  const shown = filteredItems(state);
  return (
    <div className="space-y-6">
      <PageHeader title="Items" description="View all items across pallets" />
      <ItemsSummary totals={itemTotals(state.items)} />
      <ItemsFilters state={state} pallets={palletOptions(state.items)} dispatch={dispatch} />
      <Card>
        <CardHeading glyph="box" id={titleId}>
          Items ({shown.length})
        </CardHeading>
        <CardContent>
          {shown.length === 0 ? <EmptyState glyph="package" title="No items found" /> : <ItemsTable items={shown} aria-labelledby={titleId} />}
        </CardContent>
      </Card>
    </div>
  );
}
