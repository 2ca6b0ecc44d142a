import { createContext, useContext, useState, type ReactNode } from "react";

export interface SidebarState {
  open: boolean;
  setOpen: (open: boolean) => void;
  /** Whether the sidebar collapses at all. */
  animate: boolean;
}

const SidebarContext = createContext<SidebarState | undefined>(undefined);

export function useSidebar(): SidebarState {
  const state = useContext(SidebarContext);
  if (!state) throw new Error("useSidebar must be used within a SidebarProvider");
  return state;
}

export interface SidebarProviderProps {
  children: ReactNode;
  open?: boolean;
  setOpen?: (open: boolean) => void;
  animate?: boolean;
}

/** Shares the open flag; uses the owner's flag when given one, otherwise keeps its own. */
export function SidebarProvider({ children, open, setOpen, animate = true }: SidebarProviderProps) {
  const [ownOpen, setOwnOpen] = useState(false);
  const state: SidebarState = {
    open: open ?? ownOpen,
    setOpen: setOpen ?? setOwnOpen,
    animate,
  };
  return <SidebarContext.Provider value={state}>{children}</SidebarContext.Provider>;
}
