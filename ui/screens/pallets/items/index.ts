export { ItemsPage } from "./ItemsPage";
