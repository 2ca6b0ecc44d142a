import { sampleSource } from "../../lib";
import { samplePallets } from "../../samples";

// The pallets are the shared sample pallets; this screen has no records of its own.
export const screenSamples = sampleSource(() => ({ pallets: structuredClone([...samplePallets]) }));
