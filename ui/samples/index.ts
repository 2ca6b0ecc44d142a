export { samplePallets, samplePallet } from "./pallets";
