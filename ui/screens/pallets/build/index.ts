export { BuildPalletPage } from "./BuildPalletPage";
