import { useState } from "react";
import { Button, Field, Input, Label, Select, Textarea } from "../../components";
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
        <Field label="Category">
          <Select options={categoryOptions} value={category} onChange={(event) => setCategory(event.target.value)} />
        </Field>
        <Field label="Disabled">
          <Select options={categoryOptions} disabled />
        </Field>
      </GallerySection>
      <GallerySection id="textarea" title="Textarea">
        <Field label="Notes">
          <Textarea rows={3} placeholder="Optional notes..." value={notes} onChange={(event) => setNotes(event.target.value)} />
        </Field>
      </GallerySection>
      <GallerySection id="field" title="Field">
        <Field label="Pallet Name">
          <Input placeholder="The form look: a white label 8 px above" />
        </Field>
        <Field label="Default Category" look="secondary" hint="The secondary look, with a hint under the control">
          <Select options={categoryOptions} />
        </Field>
        <Field label="Enable Notifications" look="switch" hint="The switch look: label and hint at the left">
          <Button variant="secondary" size="sm">
            Control
          </Button>
        </Field>
      </GallerySection>
    </div>
  );
}
