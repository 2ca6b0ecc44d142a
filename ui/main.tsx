import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { BrowserRouter } from "react-router";
import { watchWindowActivity } from "./lib";
import { AppRoutes } from "./shell";
import { setStyleSheetSprings } from "./theme";
import "./theme/index.css";

watchWindowActivity();
setStyleSheetSprings();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <BrowserRouter>
      <AppRoutes />
    </BrowserRouter>
  </StrictMode>,
);
