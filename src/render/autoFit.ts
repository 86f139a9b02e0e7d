// Automatic fitting: the scale factor at which a block of text fits its room. The text is laid
// out by a measurer the caller supplies (the DOM in the renderer, a fake in tests), which returns
// the full height of the text at base size times the factor. At most nine layouts per fit, and
// none beyond the first when the text already fits.

/** Full height of the text laid out at base size × factor, in the same unit as the room. */
export type TextMeasurer = (factor: number) => number;

export const MIN_FIT_FACTOR = 0.4;
const SEARCH_STEPS = 8;
const SAFETY_MARGIN = 0.97;

/** The fit factor in [0.4, 1]; text is never enlarged. */
export function fitFactor(roomHeight: number, measure: TextMeasurer): number {
  if (!(roomHeight > 0)) return 1;
  if (measure(1) <= roomHeight) return 1;
  let low = MIN_FIT_FACTOR;
  let high = 1;
  let best = MIN_FIT_FACTOR;
  for (let step = 0; step < SEARCH_STEPS; step += 1) {
    const middle = (low + high) / 2;
    if (measure(middle) <= roomHeight) {
      best = middle;
      low = middle;
    } else {
      high = middle;
    }
  }
  // A 3 % margin below the largest size found to fit keeps rounding in the layout engine from
  // clipping the last line.
  return Math.max(MIN_FIT_FACTOR, SAFETY_MARGIN * best);
}
