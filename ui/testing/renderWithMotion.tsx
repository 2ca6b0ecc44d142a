import type { ReactElement } from "react";
import { render, type RenderOptions } from "@testing-library/react";
import { MotionFeatures } from "../components";

/** Renders a piece on its own with the motion features the app provides above every screen. */
export function renderWithMotion(ui: ReactElement, options?: Omit<RenderOptions, "wrapper">) {
  return render(ui, { wrapper: MotionFeatures, ...options });
}
