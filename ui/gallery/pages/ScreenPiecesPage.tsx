import { useState } from "react";
import {
  Button,
  EmptyState,
  FadingTableRow,
  FilterBar,
  Glyph,
  ModalFooter,
  PageHeader,
  PalletMeta,
  SearchField,
  StatusBadge,
  Table,
  TableBody,
  TableHeader,
  TableRow,
  UnitCells,
  UnitHeads,
} from "../../components";
import { sampleUnitsOnFirstPallet } from "../../samples";
import { GallerySection } from "../GallerySection";

const categoryChoices = [
  { value: "ALL", label: "All Categories" },
  { value: "PHONES", label: "PHONES" },
  { value: "LAPTOPS", label: "LAPTOPS" },
];
const palletChoices = [
  { value: "ALL", label: "All Pallets" },
  { value: "1", label: "Mixed Electronics #042" },
];

function SearchOnlyDemo() {
  const [search, setSearch] = useState("");
  return (
    <FilterBar
      search={{ label: "Search sales", placeholder: "Search by pallet or customer...", value: search, onChange: setSearch }}
    />
  );
}

function FilterBarDemo() {
  const [search, setSearch] = useState("");
  const [category, setCategory] = useState("ALL");
  const [pallet, setPallet] = useState("ALL");
  return (
    <FilterBar
      search={{ label: "Search items", placeholder: "Search by ZVID or item name...", value: search, onChange: setSearch }}
      choices={[
        { label: "Category", options: categoryChoices, value: category, onChange: setCategory },
        { label: "Pallet", options: palletChoices, value: pallet, onChange: setPallet, className: "w-56" },
      ]}
    />
  );
}

function FadingRowsDemo() {
  const [shown, setShown] = useState(1);
  return (
    <>
      <Button variant="outline" disabled={shown === sampleUnitsOnFirstPallet.length} onClick={() => setShown(shown + 1)}>
        Add a row
      </Button>
      <Table>
        <TableBody>
          {sampleUnitsOnFirstPallet.slice(0, shown).map((unit) => (
            <FadingTableRow key={unit.id}>
              <UnitCells unit={unit} />
            </FadingTableRow>
          ))}
        </TableBody>
      </Table>
    </>
  );
}

export function ScreenPiecesPage() {
  return (
    <div className="space-y-10">
      <GallerySection id="page-header" title="PageHeader">
        <PageHeader
          data-id="page-header-demo"
          title="Pallets"
          description="Build and manage outbound pallets"
          actions={
            <Button>
              <Glyph name="plus" className="size-4" />
              Create Pallet
            </Button>
          }
        />
        <PageHeader
          data-id="page-header-back"
          back="/screen-pieces"
          title="Mixed Electronics #042"
          badge={<StatusBadge status="BUILDING" />}
          description={<PalletMeta category="MIXED" itemCount={3} large />}
          actions={<Button>Mark Complete</Button>}
        />
      </GallerySection>
      <GallerySection id="search-field" title="SearchField">
        <div className="flex gap-4">
          <SearchField placeholder="Search pallets..." data-id="search-demo" />
          <Button variant="secondary">Filter</Button>
        </div>
        <SearchField glyph="scan" placeholder="Scan or enter ZVID..." data-id="scan-demo" />
      </GallerySection>
      <GallerySection id="filter-bar" title="FilterBar">
        <FilterBarDemo />
        <SearchOnlyDemo />
      </GallerySection>
      <GallerySection id="pallet-meta" title="PalletMeta">
        <PalletMeta category="PHONES" itemCount={24} />
        <PalletMeta category="MIXED" itemCount={3} large />
        <PalletMeta itemCount={0} />
      </GallerySection>
      <GallerySection id="unit-cells" title="UnitCells">
        <Table>
          <TableHeader>
            <TableRow>
              <UnitHeads />
            </TableRow>
          </TableHeader>
          <TableBody>
            {sampleUnitsOnFirstPallet.map((unit) => (
              <TableRow key={unit.id}>
                <UnitCells unit={unit} />
              </TableRow>
            ))}
            <TableRow>
              <UnitCells
                unit={{ ...sampleUnitsOnFirstPallet[0], id: "3", grade: "", title: "A title long enough to be cut at 320 px by its cell" }}
                truncateTitle
              />
            </TableRow>
          </TableBody>
        </Table>
      </GallerySection>
      <GallerySection id="fading-table-row" title="FadingTableRow">
        <FadingRowsDemo />
      </GallerySection>
      <GallerySection id="empty-state" title="EmptyState">
        <div className="grid grid-cols-2 gap-6">
          <EmptyState glyph="package" title="No items added yet" description="Scan or enter a ZVID to add items" />
          <EmptyState
            glyph="dollar-sign"
            title="No sales recorded yet"
            action={<Button variant="outline">Record your first sale</Button>}
          />
          <EmptyState title="Pallet not found" action={<Button variant="outline">Back to Pallets</Button>} />
        </div>
      </GallerySection>
      <GallerySection id="modal-footer" title="ModalFooter">
        <div className="max-w-lg rounded-2xl border border-border bg-dark-card p-6">
          <p className="text-text-secondary">The row of buttons that ends every dialog.</p>
          <ModalFooter onCancel={() => {}}>
            <Button>Create &amp; Start Building</Button>
          </ModalFooter>
        </div>
      </GallerySection>
    </div>
  );
}
