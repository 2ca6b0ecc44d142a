import { LoadingSpinner } from "../../components";
import { GallerySection } from "../GallerySection";

export function SpinnerPage() {
  return (
    <GallerySection id="spinner" title="LoadingSpinner">
      <LoadingSpinner />
    </GallerySection>
  );
}
