export { PalletsPage } from "./PalletsPage";
