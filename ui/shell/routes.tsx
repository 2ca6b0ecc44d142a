import type { RouteObject } from "react-router";
import { AppLayout } from "./AppLayout";
import { screens } from "./screens";

const screenRoutes = screens.flatMap(({ patterns, element }): RouteObject[] =>
  patterns.length === 0 ? [{ index: true, element }] : patterns.map((path) => ({ path, element })),
);

export const routes: RouteObject[] = [
  { path: "/", element: <AppLayout />, children: screenRoutes },
  // Any other path draws nothing: neither the frame nor a screen.
  { path: "*", element: null },
];
