import { memo, useCallback, useId, useMemo, useReducer, type Dispatch } from "react";
import { AnimatedTabs, Button, FilterBar, Glyph, LoadingSpinner, PageHeader } from "../../components";
import { useDocumentTitle, useSampleLoad } from "../../lib";
import { AddCustomerDialog } from "./AddCustomerDialog";
import { CustomerTiles } from "./CustomerTiles";
import { MarkShippedDialog } from "./MarkShippedDialog";
import { RecordSaleDialog } from "./RecordSaleDialog";
import { SalesFigures } from "./SalesFigures";
import { SalesHistory } from "./SalesHistory";
import { screenSamples } from "./samples";
import { initialState, reduce, salesFigures, salesTabs, visibleSales, type SalesAction, type SalesTab } from "./state";

// Renders once: a key typed in a dialog redraws the dialog, not the screen behind it.
// `recorded`, the status a recorded sale sets, describes "Record Sale": the focus comes back to it as
// the dialog closes, and a reader that speaks no live region (Orca on WebKitGTK) reads it out then.
const SalesHeader = memo(function SalesHeader({ dispatch, recorded }: { dispatch: Dispatch<SalesAction>; recorded?: string }) {
  return (
    <PageHeader
      title="Sales"
      description="Manage sold pallets and customers"
      actions={
        <div className="flex gap-2">
          <Button variant="secondary" onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "addCustomer" } })}>
            <Glyph name="users" className="mr-2 size-4" />
            Add Customer
          </Button>
          <Button aria-describedby={recorded} onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "recordSale" } })}>
            <Glyph name="plus" className="mr-2 size-4" />
            Record Sale
          </Button>
        </div>
      }
    />
  );
});

const SalesTabs = memo(AnimatedTabs);

export function SalesPage() {
  const [state, dispatch] = useReducer(reduce, initialState);
  useDocumentTitle("Sales");
  const { loading } = useSampleLoad(screenSamples, (take) => dispatch({ type: "loaded", ...take() }));
  const { sales, search, activeTab } = state;
  // Each part behind the dialogs renders only when its own records change.
  const figures = useMemo(() => salesFigures(sales), [sales]);
  const tabs = useMemo(() => salesTabs(sales), [sales]);
  const shown = useMemo(() => visibleSales({ sales, search, activeTab }), [sales, search, activeTab]);
  const chooseTab = useCallback((tab: string) => dispatch({ type: "tabChosen", tab: tab as SalesTab }), []);
  const statusId = useId();

  if (loading) return <LoadingSpinner />;

  return (
    <div className="flex flex-col gap-6">
      <SalesHeader dispatch={dispatch} recorded={state.status?.action === "recorded" ? statusId : undefined} />
      <p id={statusId} role="status" className="sr-only">
        {state.status?.text}
      </p>
      <SalesFigures figures={figures} />
      <SalesTabs tabs={tabs} activeTab={activeTab} setActiveTab={chooseTab} containerClassName="mb-4" />
      <FilterBar
        search={{
          label: "Search by pallet or customer",
          placeholder: "Search by pallet or customer...",
          value: search,
          onChange: (text) => dispatch({ type: "searchChanged", text }),
        }}
      />
      <SalesHistory sales={shown} dispatch={dispatch} status={state.status} statusId={statusId} />
      <CustomerTiles customers={state.customers} />
      <MarkShippedDialog state={state} dispatch={dispatch} />
      <RecordSaleDialog state={state} dispatch={dispatch} />
      <AddCustomerDialog state={state} dispatch={dispatch} />
    </div>
  );
}
