import { createContext, useContext } from "react";

export type MouseEnterState = [hovered: boolean, setHovered: (hovered: boolean) => void];

/** The hovered state of a TiltCard, shared with every layer inside it. */
export const MouseEnterContext = createContext<MouseEnterState | undefined>(undefined);
export const MouseEnterProvider = MouseEnterContext.Provider;

export function useMouseEnter(): MouseEnterState {
  const state = useContext(MouseEnterContext);
  if (state === undefined) throw new Error("useMouseEnter must be used within a MouseEnterProvider");
  return state;
}
