import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { BrowserRouter, NavLink, Route, Routes } from "react-router";
import { MotionFeatures } from "../components";
import { setStyleSheetSprings } from "../theme";
import "../theme/index.css";
import { ButtonsPage } from "./pages/ButtonsPage";
import { CardsPage } from "./pages/CardsPage";
import { EffectsPage } from "./pages/EffectsPage";
import { FormsPage } from "./pages/FormsPage";
import { GlyphsPage } from "./pages/GlyphsPage";
import { ModalPage } from "./pages/ModalPage";
import { ScreenPiecesPage } from "./pages/ScreenPiecesPage";
import { SpinnerPage } from "./pages/SpinnerPage";
import { TablePage } from "./pages/TablePage";
import { TabsPage } from "./pages/TabsPage";

const pages = [
  { path: "/buttons", title: "Buttons", element: <ButtonsPage /> },
  { path: "/cards", title: "Cards and badges", element: <CardsPage /> },
  { path: "/modal", title: "Modal", element: <ModalPage /> },
  { path: "/forms", title: "Form fields", element: <FormsPage /> },
  { path: "/table", title: "Table", element: <TablePage /> },
  { path: "/tabs", title: "AnimatedTabs", element: <TabsPage /> },
  { path: "/spinner", title: "LoadingSpinner", element: <SpinnerPage /> },
  { path: "/effects", title: "Effects", element: <EffectsPage /> },
  { path: "/screen-pieces", title: "Screen pieces", element: <ScreenPiecesPage /> },
  { path: "/glyphs", title: "Glyphs", element: <GlyphsPage /> },
];

function Gallery() {
  return (
    <div className="flex min-h-screen">
      <nav className="w-52 shrink-0 space-y-1 border-r border-border bg-bg-secondary p-4">
        <h1 className="mb-4 font-bold text-zv-yellow">Gallery</h1>
        {pages.map((page) => (
          <NavLink
            key={page.path}
            to={page.path}
            className={({ isActive }) =>
              `block rounded-md px-3 py-1.5 text-sm ${isActive ? "bg-zv-yellow text-black" : "text-text-secondary hover:bg-bg-tertiary"}`
            }
          >
            {page.title}
          </NavLink>
        ))}
      </nav>
      <main className="min-w-0 flex-1 p-8">
        <Routes>
          {pages.map((page) => (
            <Route key={page.path} path={page.path} element={page.element} />
          ))}
          <Route path="*" element={<p className="text-text-secondary">Pick a component on the left.</p>} />
        </Routes>
      </main>
    </div>
  );
}

setStyleSheetSprings();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <BrowserRouter>
      <MotionFeatures>
        <Gallery />
      </MotionFeatures>
    </BrowserRouter>
  </StrictMode>,
);
