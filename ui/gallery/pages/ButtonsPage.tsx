import { useState } from "react";
import { Button, ButtonLink, Glyph, Tooltip, type ButtonSize, type ButtonVariant } from "../../components";
import { GallerySection } from "../GallerySection";

const variants: ButtonVariant[] = ["primary", "secondary", "danger", "ghost", "outline"];
const sizes: ButtonSize[] = ["sm", "md", "lg"];

export function ButtonsPage() {
  const [clicks, setClicks] = useState(0);
  const [saving, setSaving] = useState(false);
  return (
    <div className="space-y-10">
      <GallerySection id="button-matrix" title="Variants and sizes">
        <div className="grid grid-cols-3 items-center justify-items-start gap-4">
          {variants.flatMap((variant) =>
            sizes.map((size) => (
              <Button key={`${variant}-${size}`} variant={variant} size={size} data-id={`button-${variant}-${size}`}>
                <Glyph name="plus" className="size-4" />
                {variant} {size}
              </Button>
            )),
          )}
        </div>
      </GallerySection>
      <GallerySection id="button-states" title="Disabled and loading">
        <div className="flex flex-wrap items-center gap-4">
          <Button data-id="button-enabled" onClick={() => setClicks((n) => n + 1)}>
            Count
          </Button>
          <Button data-id="button-disabled" disabled onClick={() => setClicks((n) => n + 1)}>
            Disabled
          </Button>
          <Button data-id="button-loading" loading onClick={() => setClicks((n) => n + 1)}>
            Saving
          </Button>
          <Button
            data-id="button-save"
            variant="secondary"
            loading={saving}
            onClick={() => {
              setSaving(true);
              window.setTimeout(() => setSaving(false), 1500);
            }}
          >
            <Glyph name="save" className="size-4" />
            Save
          </Button>
          <span data-id="button-clicks" className="text-sm text-text-secondary">
            {clicks}
          </span>
        </div>
      </GallerySection>
      <GallerySection id="button-links" title="ButtonLink">
        <div className="flex flex-wrap items-center gap-4">
          <ButtonLink to="/cards" data-id="button-link-primary">
            <Glyph name="package" className="size-4" />
            New Pallet
          </ButtonLink>
          <ButtonLink to="/cards" variant="ghost" size="sm" aria-label="View pallet Mixed Electronics #042">
            <Glyph name="eye" className="size-4" />
          </ButtonLink>
          <ButtonLink to="/cards" variant="outline" size="sm">
            Build
          </ButtonLink>
        </div>
      </GallerySection>
      <GallerySection id="tooltips" title="Tooltip">
        <div className="flex flex-wrap items-center gap-1">
          <Tooltip text="Mark as Paid">
            <Button variant="ghost" size="sm" aria-label="Mark as Paid">
              <Glyph name="credit-card" className="size-4" />
            </Button>
          </Tooltip>
          <Tooltip text="View Pallet">
            <ButtonLink to="/cards" variant="ghost" size="sm" aria-label="View Pallet">
              <Glyph name="eye" className="size-4" />
            </ButtonLink>
          </Tooltip>
        </div>
      </GallerySection>
    </div>
  );
}
