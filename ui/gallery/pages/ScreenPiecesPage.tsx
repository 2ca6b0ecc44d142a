import { Button, Glyph, PageHeader, SearchField } from "../../components";
import { GallerySection } from "../GallerySection";

export function ScreenPiecesPage() {
  return (
    <div className="space-y-10">
      <GallerySection id="page-header" title="PageHeader">
        <PageHeader
          data-testid="page-header-demo"
          title="Pallets"
          description="Build and manage outbound pallets"
          actions={
            <Button>
              <Glyph name="plus" className="size-4" />
              Create Pallet
            </Button>
          }
        />
      </GallerySection>
      <GallerySection id="search-field" title="SearchField">
        <div className="flex gap-4">
          <SearchField placeholder="Search pallets..." data-testid="search-demo" />
          <Button variant="secondary">Filter</Button>
        </div>
        <SearchField glyph="scan" placeholder="Scan or enter ZVID..." data-testid="scan-demo" />
      </GallerySection>
    </div>
  );
}
