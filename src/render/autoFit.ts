// Automatic fitting: the scale factor at which a block of text fits its room. The text is laid
// out by a measurer the caller supplies (the DOM in the renderer, a fake in tests), which returns
// the full height of the text at base size times the factor. At most nine layouts per fit, and
// none beyond the first when the text already fits.
//
// The search is the fixed one below (eight halvings between 0.4 and 1, then a 3 % margin). When
// the caller also gives the height of one line at a factor, trials whose answer is already
// certain are not laid out: text never wraps into more lines at a smaller size, so the line
// counts seen at the sizes tried bound the count at any size between them. An answer is taken
// from those bounds only when it clears the room by more than LINE_SLACK pixels; anything closer
// is laid out. The result is the same as laying out every trial, with fewer layouts.

/** Full height of the text laid out at base size × factor, in the same unit as the room. */
export type TextMeasurer = (factor: number) => number;

/** Height of one line of the text at base size × factor. */
export type LineHeightAt = (factor: number) => number;

export const MIN_FIT_FACTOR = 0.4;
const SEARCH_STEPS = 8;
const SAFETY_MARGIN = 0.97;
const LINE_SLACK = 2;

interface Sample {
  factor: number;
  lines: number;
}

/** Decides "fits at this factor" from earlier samples when certain, else lays the text out. */
function makeFitTest(room: number, measure: TextMeasurer, lineHeightAt?: LineHeightAt) {
  const samples: Sample[] = [];
  return (factor: number): boolean => {
    const usable = (line: number) => Number.isFinite(line) && line > 0;
    if (lineHeightAt && usable(lineHeightAt(factor))) {
      const line = lineHeightAt(factor);
      let fewest = 0;
      let most = Infinity;
      for (const sample of samples) {
        if (sample.factor <= factor) fewest = Math.max(fewest, sample.lines);
        if (sample.factor >= factor) most = Math.min(most, sample.lines);
      }
      if (most * line <= room - LINE_SLACK) return true;
      if (fewest * line > room + LINE_SLACK) return false;
    }
    const height = measure(factor);
    if (lineHeightAt && usable(lineHeightAt(factor))) {
      samples.push({ factor, lines: Math.round(height / lineHeightAt(factor)) });
    }
    return height <= room;
  };
}

/** The fit factor in [0.4, 1]; text is never enlarged. */
export function fitFactor(roomHeight: number, measure: TextMeasurer, lineHeightAt?: LineHeightAt): number {
  if (!(roomHeight > 0)) return 1;
  const fits = makeFitTest(roomHeight, measure, lineHeightAt);
  if (fits(1)) return 1;
  let low = MIN_FIT_FACTOR;
  let high = 1;
  let best = MIN_FIT_FACTOR;
  for (let step = 0; step < SEARCH_STEPS; step += 1) {
    const middle = (low + high) / 2;
    if (fits(middle)) {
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
