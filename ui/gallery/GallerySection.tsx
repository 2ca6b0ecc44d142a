import type { ReactNode } from "react";

/** One titled block of the gallery; its id is what the browser tests look for. */
export function GallerySection({ id, title, children }: { id: string; title: string; children: ReactNode }) {
  return (
    <section id={id} data-slot="gallery-section" data-id={id} className="space-y-4">
      <h2 className="text-lg font-semibold text-text-secondary">{title}</h2>
      {children}
    </section>
  );
}
