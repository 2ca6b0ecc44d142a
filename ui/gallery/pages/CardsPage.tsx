import {
  Badge,
  Card,
  CardContent,
  CardDescription,
  CardFooter,
  CardHeader,
  CardTitle,
  CategoryBadge,
  StatusBadge,
  type BadgeVariant,
} from "../../components";
import { palletCategories, palletStatuses } from "../../model";
import { GallerySection } from "../GallerySection";

const badgeVariants: BadgeVariant[] = ["default", "success", "warning", "error", "info", "purple"];

export function CardsPage() {
  return (
    <div className="space-y-10">
      <GallerySection id="cards" title="Cards">
        <div className="grid grid-cols-2 gap-6">
          <Card data-testid="card-plain">
            <CardHeader>
              <CardTitle>Plain card</CardTitle>
              <Badge>Header badge</Badge>
            </CardHeader>
            <CardContent>
              <CardDescription>A panel with a header, content and a footer.</CardDescription>
            </CardContent>
            <CardFooter>Footer</CardFooter>
          </Card>
          <Card hover data-testid="card-hover">
            <CardTitle>Hover card</CardTitle>
            <CardDescription>Lifts by 2 px and lights its border while hovered.</CardDescription>
          </Card>
        </div>
      </GallerySection>
      <GallerySection id="badges" title="Badges">
        <div className="flex flex-wrap gap-2">
          {badgeVariants.map((variant) => (
            <Badge key={variant} variant={variant} data-testid={`badge-${variant}`}>
              {variant}
            </Badge>
          ))}
        </div>
        <div className="flex flex-wrap gap-2">
          {palletStatuses.map((status) => (
            <StatusBadge key={status} status={status} data-testid={`status-${status}`} />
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
