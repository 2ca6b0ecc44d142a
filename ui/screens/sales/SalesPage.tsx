import { useReducer } from "react";
import { AnimatedTabs, Button, FilterBar, Glyph, LoadingSpinner, PageHeader } from "../../components";
import { useSampleLoad } from "../../lib";
import { AddCustomerDialog } from "./AddCustomerDialog";
import { CustomerTiles } from "./CustomerTiles";
import { MarkShippedDialog } from "./MarkShippedDialog";
import { RecordSaleDialog } from "./RecordSaleDialog";
import { SalesFigures } from "./SalesFigures";
import { SalesHistory } from "./SalesHistory";
import { screenSamples } from "./samples";
import { initialState, reduce, salesFigures, salesTabs, visibleSales, type SalesTab } from "./state";

export function SalesPage() {
  const [state, dispatch] = useReducer(reduce, initialState);
  const { loading } = useSampleLoad(screenSamples, (take) => dispatch({ type: "loaded", ...take() }));

  if (loading) return <LoadingSpinner />;

  return (
    <div className="flex flex-col gap-6">
      <PageHeader
        title="Sales"
        description="Manage sold pallets and customers"
        actions={
          <div className="flex gap-2">
            <Button variant="secondary" onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "addCustomer" } })}>
              <Glyph name="users" className="mr-2 size-4" />
              Add Customer
            </Button>
            <Button onClick={() => dispatch({ type: "dialogOpened", dialog: { name: "recordSale" } })}>
              <Glyph name="plus" className="mr-2 size-4" />
              Record Sale
            </Button>
          </div>
        }
      />
      <SalesFigures figures={salesFigures(state.sales)} />
      <AnimatedTabs
        tabs={salesTabs(state.sales)}
        activeTab={state.activeTab}
        setActiveTab={(tab) => dispatch({ type: "tabChosen", tab: tab as SalesTab })}
        containerClassName="mb-4"
      />
      <FilterBar
        search={{
          label: "Search by pallet or customer",
          placeholder: "Search by pallet or customer...",
          value: state.search,
          onChange: (text) => dispatch({ type: "searchChanged", text }),
        }}
      />
      <SalesHistory sales={visibleSales(state)} dispatch={dispatch} />
      <CustomerTiles customers={state.customers} />
      <MarkShippedDialog state={state} dispatch={dispatch} />
      <RecordSaleDialog state={state} dispatch={dispatch} />
      <AddCustomerDialog state={state} dispatch={dispatch} />
    </div>
  );
}
