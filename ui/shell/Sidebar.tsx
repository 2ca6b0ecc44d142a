import type { ReactNode } from "react";
import { DesktopSidebar } from "./DesktopSidebar";
import { MobileSidebar } from "./MobileSidebar";
import { SidebarProvider, type SidebarProviderProps } from "./SidebarContext";

export function Sidebar(props: SidebarProviderProps) {
  return <SidebarProvider {...props} />;
}

/** The same content in both forms; CSS shows the one that fits the width. */
export function SidebarBody({ className, children }: { className?: string; children: ReactNode }) {
  return (
    <>
      <DesktopSidebar className={className}>{children}</DesktopSidebar>
      <MobileSidebar className={className}>{children}</MobileSidebar>
    </>
  );
}
