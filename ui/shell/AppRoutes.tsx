import { useRoutes } from "react-router";
import { routes } from "./routes";

/** The route table under the app's browser router: react-router's library mode, no data router. */
export function AppRoutes() {
  return useRoutes(routes);
}
