import { useEffect, useState } from "react";
import { Outlet, useLocation } from "react-router";
import { MotionFeatures } from "../components";
import { watchInputModality } from "../lib";
import { pageTitle } from "./pageTitle";
import { RestartNotice } from "./RestartNotice";
import { Sidebar, SidebarBody } from "./Sidebar";
import { SidebarContent } from "./SidebarContent";
import { useTabWrap } from "./tabWrap";

/** The frame around every screen: sidebar, narrow-width title bar and the scrolling content. */
export function AppLayout() {
  const [open, setOpen] = useState(false);
  const { pathname } = useLocation();
  useTabWrap();
  // A screen reached from another places the focus by the kind of press that led there.
  useEffect(watchInputModality, []);
  return (
    <MotionFeatures>
      <div className="flex h-screen w-full flex-col overflow-hidden bg-bg-primary md:flex-row">
        <Sidebar open={open} setOpen={setOpen}>
          <SidebarBody className="justify-between gap-10">
            <SidebarContent />
          </SidebarBody>
        </Sidebar>
        <div className="flex min-w-0 flex-1 flex-col overflow-hidden">
          <header className="border-b border-border bg-bg-secondary px-4 py-3 md:hidden">
            <p className="text-base font-semibold text-text-primary">{pageTitle(pathname)}</p>
          </header>
          <RestartNotice />
          {/* A container: screen grids take fewer columns where the column, when open, leaves too little room. */}
          <main className="@container/content flex-1 overflow-y-auto p-4 md:p-8">
            <Outlet />
          </main>
        </div>
      </div>
    </MotionFeatures>
  );
}
