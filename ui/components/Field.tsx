import { createContext, useContext, useId, type ComponentProps, type ReactNode } from "react";
import { cn } from "../lib";
import { Label } from "./Label";

const FieldLabelContext = createContext<string | undefined>(undefined);

/** The id of the label of the enclosing Field, for the control's aria-labelledby. */
export function useFieldLabelId(): string | undefined {
  return useContext(FieldLabelContext);
}

export type FieldProps = Omit<ComponentProps<"div">, "children"> & {
  label: ReactNode;
  children: ReactNode;
};

/**
 * A Label above its control, 8 px apart. The label names the control for assistive technology
 * (aria-labelledby); clicking it still focuses nothing.
 */
export function Field({ label, className, children, ...props }: FieldProps) {
  const labelId = useId();
  return (
    <div data-slot="field" className={cn("flex flex-col gap-2", className)} {...props}>
      <Label id={labelId}>{label}</Label>
      <FieldLabelContext.Provider value={labelId}>{children}</FieldLabelContext.Provider>
    </div>
  );
}
Field.displayName = "Field";
