import { useState } from "react";
import { Input, Label, Select, Textarea } from "../../components";
import { categoryOptions } from "../../model";
import { GallerySection } from "../GallerySection";

export function FormsPage() {
  const [name, setName] = useState("");
  const [category, setCategory] = useState<string>("MIXED");
  const [notes, setNotes] = useState("");
  return (
    <div className="max-w-lg space-y-10">
      <GallerySection id="input" title="Label and Input">
        <div className="space-y-2">
          <Label>Pallet Name</Label>
          <Input
            data-id="glow-input"
            placeholder="e.g., Mixed Electronics #042"
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
        </div>
        <div className="space-y-2">
          <Label>Sale Price</Label>
          <Input type="number" placeholder="0.00" />
        </div>
        <div className="space-y-2">
          <Label>Disabled</Label>
          <Input disabled placeholder="Not editable" />
        </div>
      </GallerySection>
      <GallerySection id="select" title="Select">
        <Select
          label="Category"
          options={categoryOptions}
          value={category}
          onChange={(event) => setCategory(event.target.value)}
        />
        <Select label="Disabled" options={categoryOptions} disabled />
      </GallerySection>
      <GallerySection id="textarea" title="Textarea">
        <Textarea
          label="Notes"
          rows={3}
          placeholder="Optional notes..."
          value={notes}
          onChange={(event) => setNotes(event.target.value)}
        />
      </GallerySection>
    </div>
  );
}
