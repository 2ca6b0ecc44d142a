import type { ReactNode } from "react";
import { BorderBeam, SpotlightCard, TiltCard, TiltCardBody, TiltCardLayer } from "../../effects";
import { GallerySection } from "../GallerySection";

// Beam hosts hold nothing else, so every pixel that differs from the card surface is the beam.
function BeamHost({ testId, caption, children }: { testId: string; caption: string; children: ReactNode }) {
  return (
    <figure className="space-y-2">
      <div data-id={testId} className="relative h-32 w-64 overflow-hidden rounded-xl bg-dark-card">
        {children}
      </div>
      <figcaption className="text-xs text-text-muted">{caption}</figcaption>
    </figure>
  );
}

export function EffectsPage() {
  return (
    <div className="space-y-10">
      <GallerySection id="spotlight" title="SpotlightCard">
        <SpotlightCard className="h-40 w-[400px] p-6" data-id="spotlight-card">
          <p className="text-text-secondary">Move the pointer across this card.</p>
        </SpotlightCard>
      </GallerySection>
      <GallerySection id="tilt" title="TiltCard">
        <TiltCard containerClassName="w-fit" className="w-[300px]">
          <TiltCardBody className="h-[200px] w-[300px] rounded-xl border border-border bg-dark-card p-6">
            <TiltCardLayer translateZ={50} className="text-xl font-bold" data-id="tilt-title">
              Pallet Summary
            </TiltCardLayer>
            <TiltCardLayer as="p" translateZ={30} className="mt-2 text-sm text-text-secondary" data-id="tilt-layer">
              The layers rise while the card is hovered.
            </TiltCardLayer>
          </TiltCardBody>
        </TiltCard>
      </GallerySection>
      <GallerySection id="beams" title="BorderBeam">
        <div className="grid grid-cols-3 gap-6">
          <BeamHost testId="beam-default" caption="Defaults">
            <BorderBeam />
          </BeamHost>
          <BeamHost testId="beam-wide" caption="4 px band, 5 s, green to yellow">
            <BorderBeam size={100} duration={5} borderWidth={4} colorFrom="green" colorTo="yellow" />
          </BeamHost>
          <BeamHost testId="beam-none" caption="Band of 0 px: nothing drawn">
            <BorderBeam size={100} duration={5} borderWidth={0} />
          </BeamHost>
          <figure className="space-y-2">
            <SpotlightCard className="h-32 w-64">
              <BorderBeam size={120} duration={8} />
            </SpotlightCard>
            <figcaption className="text-xs text-text-muted">Over a SpotlightCard</figcaption>
          </figure>
        </div>
      </GallerySection>
    </div>
  );
}
