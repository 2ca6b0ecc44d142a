export { samplePallets, samplePallet } from "./pallets";
export { sampleUnitsOnFirstPallet } from "./units";
export { sampleTotals } from "./totals";
export { sampleCategoryCounts } from "./categories";
