export { routes } from "./routes";
export { screens, type ScreenEntry } from "./screens";
export { AppRoutes } from "./AppRoutes";
