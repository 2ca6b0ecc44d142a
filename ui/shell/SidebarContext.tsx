import { createContext, useContext, type ReactNode } from "react";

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
  open: boolean;
  setOpen: (open: boolean) => void;
  animate?: boolean;
}

/** Shares the owner's open flag and its setter with the sidebar's parts. */
export function SidebarProvider({ children, open, setOpen, animate = true }: SidebarProviderProps) {
  return <SidebarContext.Provider value={{ open, setOpen, animate }}>{children}</SidebarContext.Provider>;
}
