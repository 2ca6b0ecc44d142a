import {
  Badge,
  Card,
  CardContent,
  CardDescription,
  CardFooter,
  CardHeader,
  CardHeading,
  CardTitle,
  CategoryBadge,
  FigureCard,
  GlyphBox,
  StatusBadge,
  type BadgeVariant,
} from "../../components";
import { SpotlightCard } from "../../effects";
import { palletCategories, palletStatuses, statusDisplay } from "../../model";
import { GallerySection } from "../GallerySection";

const badgeVariants: BadgeVariant[] = ["default", "success", "warning", "error", "info", "purple"];

export function CardsPage() {
  return (
    <div className="space-y-10">
      <GallerySection id="cards" title="Cards">
        <div className="grid grid-cols-2 gap-6">
          <Card data-id="card-plain">
            <CardHeader>
              <CardTitle>Plain card</CardTitle>
              <Badge>Header badge</Badge>
            </CardHeader>
            <CardContent>
              <CardDescription>A panel with a header, content and a footer.</CardDescription>
            </CardContent>
            <CardFooter>Footer</CardFooter>
          </Card>
          <Card hover data-id="card-hover">
            <CardTitle>Hover card</CardTitle>
            <CardDescription>Lifts by 2 px and lights its border while hovered.</CardDescription>
          </Card>
        </div>
      </GallerySection>
      <GallerySection id="card-heading" title="CardHeading">
        <div className="grid grid-cols-2 gap-6">
          <Card data-id="card-heading-glyph">
            <CardHeading glyph="dollar-sign">Sales History</CardHeading>
            <CardDescription>A level-2 heading led by a yellow glyph.</CardDescription>
          </Card>
          <Card data-id="card-heading-action">
            <CardHeading level={3} action={<Badge>Action</Badge>}>
              Items on Pallet (2)
            </CardHeading>
            <CardDescription>A level-3 heading with an action at the right end.</CardDescription>
          </Card>
          <SpotlightCard className="p-6" data-id="card-heading-white">
            <CardHeading glyph="scan" className="text-white">
              Add Items by ZVID
            </CardHeading>
            <CardDescription>A panel's heading in white: the class name goes to the heading.</CardDescription>
          </SpotlightCard>
        </div>
      </GallerySection>
      <GallerySection id="glyph-box" title="GlyphBox">
        <div className="flex flex-wrap items-center gap-4">
          <GlyphBox glyph="package" size="lg" />
          <GlyphBox glyph="package" className="p-2" />
          <GlyphBox glyph="user" className="rounded-full" />
          <GlyphBox glyph="dollar-sign" tone="green" />
          <GlyphBox glyph="trending-up" tone="blue" className="rounded-xl" />
          <GlyphBox glyph="chart-pie" tone="purple" />
          <GlyphBox glyph="box" tone="orange" />
          {palletStatuses.map((status) => (
            <GlyphBox
              key={status}
              glyph={statusDisplay[status].glyph}
              color={statusDisplay[status].color}
              size="sm"
              className="p-2"
            />
          ))}
        </div>
      </GallerySection>
      <GallerySection id="figure-cards" title="FigureCard">
        <div className="grid grid-cols-4 gap-4">
          <FigureCard label="Total Items" value={6} beam />
          <FigureCard label="Profit" value="$5,000.50" tone="green" />
          <FigureCard label="Pending Payment" value={1} tone="orange" />
          <FigureCard label="Awaiting Shipment" value={2} tone="blue" />
        </div>
        <div className="grid grid-cols-2 gap-4">
          <FigureCard
            label="Total Revenue"
            value="$38,000.00"
            tone="yellow"
            subline="12 pallets sold"
            glyph="dollar-sign"
            trend="+22% from last period"
            beam
          />
          <FigureCard label="Inventory Value" value="$28,500.00" subline="Cost basis" glyph="package" glyphTone="purple" />
        </div>
        <div className="grid grid-cols-2 gap-4">
          <FigureCard label="Total Pallets" value={47} subline="423 items across all pallets" glyph="package" beam headline />
          <FigureCard label="Total Sales" value="$38,000.00" subline="22 pallets sold" glyph="dollar-sign" headline />
        </div>
      </GallerySection>
      <GallerySection id="badges" title="Badges">
        <div className="flex flex-wrap gap-2">
          {badgeVariants.map((variant) => (
            <Badge key={variant} variant={variant} data-id={`badge-${variant}`}>
              {variant}
            </Badge>
          ))}
        </div>
        <div className="flex flex-wrap gap-2">
          {palletStatuses.map((status) => (
            <StatusBadge key={status} status={status} data-id={`status-${status}`} />
          ))}
        </div>
        <div className="flex flex-wrap gap-2">
          {palletCategories.map((category) => (
            <CategoryBadge key={category} category={category} />
          ))}
        </div>
      </GallerySection>
    </div>
  );
}
