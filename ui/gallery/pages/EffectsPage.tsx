import { BorderBeam, SpotlightCard, TiltCard, TiltCardBody, TiltCardLayer } from "../../effects";
import { GallerySection } from "../GallerySection";

export function EffectsPage() {
  return (
    <div className="space-y-10">
      <GallerySection id="spotlight" title="SpotlightCard">
        <SpotlightCard className="h-40 w-[400px] p-6" data-testid="spotlight-card">
          <p className="text-text-secondary">Move the pointer across this card.</p>
        </SpotlightCard>
      </GallerySection>
      <GallerySection id="tilt" title="TiltCard">
        <TiltCard containerClassName="w-fit" className="w-[300px]">
          <TiltCardBody className="h-[200px] w-[300px] rounded-xl border border-border bg-dark-card p-6">
            <TiltCardLayer translateZ={50} className="text-xl font-bold" data-testid="tilt-title">
              Pallet Summary
            </TiltCardLayer>
            <TiltCardLayer as="p" translateZ={30} className="mt-2 text-sm text-text-secondary" data-testid="tilt-layer">
              The layers rise while the card is hovered.
            </TiltCardLayer>
          </TiltCardBody>
        </TiltCard>
      </GallerySection>
      <GallerySection id="beams" title="BorderBeam">
        <div className="flex flex-wrap gap-6">
          <div data-testid="beam-default" className="relative h-32 w-64 overflow-hidden rounded-xl bg-dark-card p-4">
            Default beam
            <BorderBeam />
          </div>
          <div data-testid="beam-wide" className="relative h-32 w-64 overflow-hidden rounded-xl bg-dark-card p-4">
            4 px band
            <BorderBeam size={100} duration={5} borderWidth={4} colorFrom="#02dba8" colorTo="#F1C40F" />
          </div>
          <div data-testid="beam-none" className="relative h-32 w-64 overflow-hidden rounded-xl bg-dark-card">
            <BorderBeam size={100} duration={5} borderWidth={0} />
          </div>
          <SpotlightCard className="h-32 w-64 p-4">
            Beam over a spotlight
            <BorderBeam size={120} duration={8} />
          </SpotlightCard>
        </div>
      </GallerySection>
    </div>
  );
}
