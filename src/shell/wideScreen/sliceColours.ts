// The colour that marks a slice everywhere it is drawn: its row, both maps and its test-pattern
// border, so the operator matches them at a glance.
export const SLICE_COLOURS = ['#3b82f6', '#22c55e', '#f59e0b', '#ec4899', '#a855f7', '#14b8a6'] as const;

export const sliceColour = (index: number): string => SLICE_COLOURS[index % SLICE_COLOURS.length];
