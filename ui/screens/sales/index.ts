export { SalesPage } from "./SalesPage";
