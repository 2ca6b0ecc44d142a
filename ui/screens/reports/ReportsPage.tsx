import { useReducer } from "react";
import { Button, Glyph, LoadingSpinner, PageHeader, Select } from "../../components";
import { useDocumentTitle, useSampleLoad } from "../../lib";
import { CategoryShares } from "./CategoryShares";
import { SalesTrendChart } from "./SalesTrendChart";
import { screenSamples } from "./samples";
import { initialState, isPeriod, periods, reduce } from "./state";
import { SummaryFigures } from "./SummaryFigures";
import { TopCategories } from "./TopCategories";
import { ValueTable } from "./ValueTable";

const periodOptions = periods.map(({ value, label }) => ({ value, label }));

export function ReportsPage() {
  const [{ period, reports }, dispatch] = useReducer(reduce, initialState);
  useDocumentTitle("Reports");
  const { loading, reload } = useSampleLoad(screenSamples, (take) => dispatch({ type: "loaded", ...take() }));

  // The reports do not depend on the period yet: each change loads the same reports again.
  const choosePeriod = (chosen: string) => {
    if (!isPeriod(chosen)) return;
    dispatch({ type: "periodChosen", period: chosen });
    reload();
  };

  if (loading || reports === null) return <LoadingSpinner />;
  const { sales, value, trend, shares } = reports;

  return (
    <div className="space-y-6">
      <PageHeader
        title="Reports"
        description="Value analysis and sales reports"
        actions={
          <div className="flex items-center gap-4">
            <div className="w-40">
              <Select
                aria-label="Period"
                options={periodOptions}
                value={period}
                onChange={(event) => choosePeriod(event.target.value)}
              />
            </div>
            <Button variant="secondary">
              <Glyph name="download" className="mr-2 size-4" />
              Export
            </Button>
          </div>
        }
      />
      <SummaryFigures sales={sales} value={value} />
      <div className="grid grid-cols-1 gap-6 lg:grid-cols-2">
        <SalesTrendChart series={trend} />
        <CategoryShares shares={shares} />
      </div>
      <ValueTable report={value} />
      <TopCategories rows={sales.topCategories} />
    </div>
  );
}
