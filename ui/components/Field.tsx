import { createContext, useContext, useId, type ComponentProps, type ReactNode } from "react";
import { cn } from "../lib";
import { Label } from "./Label";

type FieldNames = { "aria-labelledby"?: string; "aria-describedby"?: string };

const FieldNamesContext = createContext<FieldNames>({});

/** The enclosing Field's label and hint, to spread onto its control (the caller's own names go after). */
export function useFieldNames(): FieldNames {
  return useContext(FieldNamesContext);
}

export type FieldLook = "form" | "secondary" | "switch";

export type FieldProps = Omit<ComponentProps<"div">, "children"> & {
  label: ReactNode;
  /**
   * "form": the white Label 8 px above the control, as in the dialogs; "secondary": a 14 px label in
   * text-secondary 6 px above it; "switch": a row, the label in the text colour with its hint under
   * it at the left, the control at the right end.
   */
  look?: FieldLook;
  /** A muted line that describes the control: 8 px under it, or under the label of a switch. */
  hint?: ReactNode;
  /** Merged over the label's look, such as a wider space under it. */
  labelClassName?: string;
  children: ReactNode;
};

const labelLooks: Record<FieldLook, string> = {
  form: "mb-2",
  secondary: "mb-1.5 leading-5 text-text-secondary",
  switch: "text-base leading-normal text-text-primary",
};

/**
 * A label with its control. The label names the control for assistive technology
 * (aria-labelledby) and the hint describes it; clicking the label still focuses nothing.
 */
export function Field({ label, look = "form", hint, labelClassName, className, children, ...props }: FieldProps) {
  const labelId = useId();
  const hintId = useId();
  const names: FieldNames = { "aria-labelledby": labelId, "aria-describedby": hint === undefined ? undefined : hintId };
  const labelElement = (
    <Label id={labelId} className={cn(labelLooks[look], labelClassName)}>
      {label}
    </Label>
  );
  const control = <FieldNamesContext.Provider value={names}>{children}</FieldNamesContext.Provider>;
  const hintElement = hint !== undefined && (
    <p id={hintId} className={look === "switch" ? "text-sm text-text-muted" : "mt-2 text-xs text-text-muted"}>
      {hint}
    </p>
  );

  if (look === "switch") {
    return (
      <div data-slot="field" className={cn("flex items-center justify-between", className)} {...props}>
        <div>
          {labelElement}
          {hintElement}
        </div>
        {control}
      </div>
    );
  }
  return (
    <div data-slot="field" className={cn("flex flex-col", className)} {...props}>
      {labelElement}
      {control}
      {hintElement}
    </div>
  );
}
Field.displayName = "Field";
