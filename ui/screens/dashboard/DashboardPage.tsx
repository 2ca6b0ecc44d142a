import { useReducer } from "react";
import { ButtonLink, EmptyState, FigureCard, Glyph, LoadingSpinner, PageHeader } from "../../components";
import { paths, useDocumentTitle, useSampleLoad } from "../../lib";
import { CategoryTiles } from "./CategoryTiles";
import { RecentPallets } from "./RecentPallets";
import { screenSamples } from "./samples";
import { headlineFigures, initialState, obtainFigures, reduce } from "./state";
import { StatusOverview } from "./StatusOverview";

export function DashboardPage() {
  const [{ figures }, dispatch] = useReducer(reduce, initialState);
  // The Dashboard, where the app starts, keeps the window's own title.
  useDocumentTitle(null);
  const { loading } = useSampleLoad(screenSamples, (take) => dispatch(obtainFigures(take)));

  if (loading) return <LoadingSpinner />;
  if (figures === null) return <EmptyState title="Failed to load dashboard data" />;

  return (
    <div className="space-y-8">
      <PageHeader
        title="Dashboard"
        description="Overview of your pallet operations"
        actions={
          <ButtonLink to={paths.newPallet} variant="primary" size="md">
            <Glyph name="package" className="mr-2 size-4" />
            New Pallet
          </ButtonLink>
        }
      />
      {/* Four across only where each card holds its widest value and its glyph box side by side. */}
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2 lg:@min-[1100px]/content:grid-cols-4">
        {headlineFigures(figures).map((card) => (
          <FigureCard key={card.label} headline {...card} />
        ))}
      </div>
      {/* Side by side only where the recent pallets keep their name, figures and badge on a row. */}
      <div className="grid grid-cols-1 gap-6 lg:@min-[780px]/content:grid-cols-3">
        <StatusOverview rows={figures.statusDistribution} />
        <RecentPallets pallets={figures.recentPallets} />
      </div>
      <CategoryTiles rows={figures.categoryDistribution} />
    </div>
  );
}
