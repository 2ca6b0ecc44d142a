/**
 * The money of the whole operation, shown by the Dashboard's headline cards and the Reports' value
 * and sales reports alike: what the pallets cost, what they are estimated at, and what sales brought.
 */
export const sampleTotals = { cost: 28500, estimated: 52000, sales: 38000 } as const;
